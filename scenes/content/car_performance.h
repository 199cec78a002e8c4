#pragma once
#include <vector>

namespace ot {

// How one car drives in the race: the vehicle controller's stock values and the values
// reached at upgrade level 5 (top speed km/h, steering angle at top speed in degrees,
// brake torque N·m).
struct CarPerformance {
  float stockTopSpeed, maxTopSpeed;
  float stockHighSpeedSteerAngle, maxHighSpeedSteerAngle;
  float stockBrakeTorque, maxBrakeTorque;
};

// The race director's two top-speed lists, in catalogue order: top speed = base +
// range / 5 × engine level, so level 5 reaches the same maximum as the car's own upgrade.
std::vector<float> baseTopSpeeds();
std::vector<float> topSpeedRanges();

}  // namespace ot
