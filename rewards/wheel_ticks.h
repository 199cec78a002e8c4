#pragma once
#include "platform/engine/component.h"

namespace ot {

class AudioSource;
class SpinningWheel;

// Knocks once each time a peg between two sectors of the turning lucky wheel passes its
// pointer, so the wheel ticks fast at first and slower as it settles.
class WheelTicks : public Component {
 public:
  std::string_view className() const override { return "WheelTicks"; }
  void inspect(Inspector& in) override;
  void update() override;

  SpinningWheel* wheel = nullptr;
  AudioSource* source = nullptr;
  int ticks = 0;  // knocks so far, for tests

 private:
  int lastPeg_ = -1;
};

}  // namespace ot
