/*
 * Builds rotations from an axis, Euler angles or a direction, and turns them back into Euler
 * degrees wrapped by a full turn, so -90 reads as 270.
 */
#include "platform/engine/math.h"

#include "platform/engine/exact_math.h"

namespace ot {
namespace {

float wrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}
}  // namespace

Quat Quat::axisAngle(Vec3 axis, float degrees) {
  Vec3 n = normalized(axis);
  float half = degrees * kDegToRad * 0.5f;
  float s = exact::sin(half);
  return {exact::cos(half), n.x * s, n.y * s, n.z * s};
}

Quat Quat::fromEuler(Vec3 e) {
  return axisAngle({0, 1, 0}, e.y) * axisAngle({1, 0, 0}, e.x) * axisAngle({0, 0, 1}, e.z);
}

Vec3 Quat::toEuler() const {
  // Inverse of fromEuler's y * x * z order.
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1, outside asin's domain.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex = exact::asin(sinX);
  float ey, ez;
  if (std::fabs(sinX) < 0.9999f) {
    ey = exact::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    ez = exact::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
  } else {
    // Near ±90 pitch, yaw and roll turn about the same axis, so yaw takes the whole turn.
    ey = exact::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  }
  return {wrapDegrees(ex * kRadToDeg), wrapDegrees(ey * kRadToDeg), wrapDegrees(ez * kRadToDeg)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = normalized(forward);
  // normalized() gives length 0 or about 1; a zero direction yields the identity.
  if (f.length() < 0.5f) return {};
  float yaw = exact::atan2(f.x, f.z) * kRadToDeg;
  // Positive pitch tips +z downwards, hence the minus: straight up gives -90.
  float pitch = -exact::asin(std::clamp(f.y, -1.0f, 1.0f)) * kRadToDeg;
  (void)up;
  return fromEuler({pitch, yaw, 0});
}

}  // namespace ot
