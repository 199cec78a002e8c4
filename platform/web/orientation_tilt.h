#pragma once

namespace ot {

// The phone's sideways tilt, -1..1, from the browser's device-orientation angles (degrees,
// beta about the device's x axis, gamma about its y axis) and the angle the screen is turned
// by (screen.orientation.angle: 0, 90, 180, 270): the part of gravity along the screen's
// own horizontal, as an accelerometer reads it, so holding the phone in either landscape
// steers the same way. Tilting by kFullLockDegrees steers all the way.
float tiltFromOrientation(double beta, double gamma, int screenAngle);

inline constexpr double kFullLockDegrees = 45;

}  // namespace ot
