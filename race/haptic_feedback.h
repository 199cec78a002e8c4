#pragma once
#include "platform/engine/component.h"

namespace ot {

class RaceDirector;

// A short buzz of the phone on a near miss and a longer one on a crash, unless the player
// turned vibration off in the settings.
class HapticFeedback : public Component {
 public:
  static constexpr int kNearMissMilliseconds = 40;
  static constexpr int kCrashMilliseconds = 300;

  std::string_view className() const override { return "HapticFeedback"; }
  void inspect(Inspector& in) override;
  void update() override;

  RaceDirector* director = nullptr;
  int pulses = 0;  // vibrations asked for, for tests

 private:
  void buzz(int milliseconds);

  int seenNearMisses_ = 0;
  bool seenCrash_ = false;
};

}  // namespace ot
