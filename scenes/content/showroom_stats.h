#pragma once

namespace ot {

// The garage bars of one car: the progress values of a car never upgraded and after four
// purchases, within the bars' full scales of 420 (speed), 20 (handling), 10000 (brakes).
struct ShowroomStats {
  float minSpeed, maxSpeed;
  float minHandling, maxHandling;
  float minBrake, maxBrake;
};

inline constexpr float kSpeedBarScale = 420;
inline constexpr float kHandlingBarScale = 20;
inline constexpr float kBrakeBarScale = 10000;

}  // namespace ot
