#pragma once

#include <cstdint>

#include "platform/engine/date_stamp.h"

namespace ot {

// "Now" as local date and time: a start moment plus the time run since, which the console
// can also move by hand. Stays within the dates a stamp can hold.
class LocalClock {
 public:
  explicit LocalClock(LocalDateTime start);

  // The machine's real local time.
  static LocalDateTime systemNow();

  // Frame time; only ever runs forward.
  void advance(double seconds);
  // Either way, for the console's clock command.
  void moveBy(double seconds);

  LocalDateTime now() const;

 private:
  void shift(double seconds);

  int64_t startSerial_;
  double elapsed_ = 0.0;
};

}  // namespace ot
