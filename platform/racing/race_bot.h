#pragma once
#include "platform/engine/component.h"

namespace ot {

// The autopilot: drives the player's car through traffic, changing lanes around slower
// cars ahead, so scripts and demos can finish races and levels.
class RaceBot : public Component {
 public:
  std::string_view className() const override { return "RaceBot"; }
  void inspect(Inspector& in) override;
  void fixedUpdate() override;

  float cruiseKmh = 0;  // 0: as fast as the car goes
  int targetLane = 1;
};

}  // namespace ot
