#pragma once
#include <cstdint>

#include "platform/engine/date_stamp.h"

namespace ot::daily {

// The road of one day's run: the same for every player on that date, on every build.
struct DailyRoad {
  int day = 0;          // the date as yyyymmdd
  int environment = 1;  // 1..10, one of the roads with a scene of its own
  int mode = 0;         // one-way, two-way or time trial
  uint32_t seed = 0;    // the traffic seed
  friend bool operator==(const DailyRoad&, const DailyRoad&) = default;
};

// A pure function of the date: integer arithmetic only, so it never changes with the
// compiler, the standard library or the platform.
DailyRoad dailyRoad(int year, int month, int day);
inline DailyRoad dailyRoad(const LocalDateTime& now) { return dailyRoad(now.year, now.month, now.day); }
inline int dateNumber(const LocalDateTime& now) { return now.year * 10000 + now.month * 100 + now.day; }

}  // namespace ot::daily
