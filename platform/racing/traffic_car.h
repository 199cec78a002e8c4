#pragma once
#include "platform/engine/component.h"

namespace ot {

// A car of the traffic. Its near-miss allowance lets one close pass count; the traffic
// sets it again when the car is recycled ahead of the player.
class TrafficCar : public Component {
 public:
  static constexpr float kLength = 4.5f;  // metres, the size of its collider
  static constexpr float kWidth = 2.0f;
  static constexpr float kHeight = 1.5f;

  std::string_view className() const override { return "TrafficCar"; }
  void inspect(Inspector& in) override;
  void fixedUpdate() override;

  bool nearMissAllowed = true;
  float speedKmh = 80;
  int lane = 0;
  bool oncoming = false;  // drives towards the player (two-way roads)

  // Metres per second along +z (negative for oncoming cars).
  float velocityZ() const { return (oncoming ? -speedKmh : speedKmh) / kKmhPerMetrePerSecond; }
};

}  // namespace ot
