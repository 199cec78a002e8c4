#pragma once

namespace ot::controls {

// "ControllerType": how the car steers. Any value but buttons steers by tilt.
inline constexpr int kSteerByButtons = 0;
inline constexpr int kSteerByTilt = 1;

// "AutoRace": the steering-control option the player chose. Only the keypad option gives
// gas on its own.
inline constexpr int kAccelerometerOption = 0;
inline constexpr int kKeypadOption = 1;
inline constexpr int kButtonsOption = 2;

}  // namespace ot::controls
