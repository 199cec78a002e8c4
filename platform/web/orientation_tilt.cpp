#include "platform/web/orientation_tilt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ot {

namespace {
double radians(double degrees) { return degrees * std::numbers::pi / 180; }
}  // namespace

float tiltFromOrientation(double beta, double gamma, int screenAngle) {
  // "Up" in the device's axes is (-sin g cos b, sin b, cos g cos b); the screen's right is
  // the device's x axis turned back by the screen angle. The tilt is how far that right
  // edge dips.
  double b = radians(beta), g = radians(gamma), turn = radians(screenAngle);
  double dip = std::sin(g) * std::cos(b) * std::cos(turn) + std::sin(b) * std::sin(turn);
  double tilt = dip / std::sin(radians(kFullLockDegrees));
  if (!std::isfinite(tilt)) return 0;
  return static_cast<float>(std::clamp(tilt, -1.0, 1.0));
}

}  // namespace ot
