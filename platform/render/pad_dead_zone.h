#pragma once
#include <algorithm>
#include <cmath>

namespace ot {

// Sticks and triggers rest at 0 inside a small dead zone, since a stick at rest seldom reads
// exactly 0; past it they reach full travel at the end. Every platform's pads read alike.
inline constexpr float kPadStickDeadZone = 0.24f;
inline constexpr float kPadTriggerDeadZone = 0.12f;

inline float pastDeadZone(float value, float deadZone) {
  float size = std::fabs(value);
  if (size <= deadZone) return 0;
  return std::copysign(std::min(1.0f, (size - deadZone) / (1 - deadZone)), value);
}

}  // namespace ot
