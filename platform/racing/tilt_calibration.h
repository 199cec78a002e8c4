#pragma once

namespace ot {

class Engine;
class SaveStore;
class StaticFields;

// How the phone's raw tilt becomes steering: the tilt the player called straight ahead,
// how strongly tilting steers, and a small band around the centre that does not steer.
// Every tilt stand-in (arrow keys, a game-pad stick) arrives as raw tilt, so this is the
// one place steering is calibrated. A save without the keys steers by the raw tilt.
struct TiltCalibration {
  static constexpr float kMinSensitivity = 0.5f;
  static constexpr float kMaxSensitivity = 2.0f;
  // Written with the first calibration, so the resting wobble around the new centre does
  // not steer.
  static constexpr float kCalibratedDeadZone = 0.05f;
  static constexpr float kMaxDeadZone = 0.3f;

  float centre = 0;
  float sensitivity = 1;
  float deadZone = 0;

  // Reads the three keys; values out of range are brought into it.
  static TiltCalibration fromSave(const SaveStore& prefs);
  // Steering -1..1 for a raw tilt -1..1. Each side of the centre spans the rest of the
  // tilt range, so full lock stays reachable however far off the centre lies.
  float steerFor(float rawTilt) const;

  // Takes this raw tilt as straight ahead.
  static void recentre(SaveStore& prefs, float rawTilt);
  static void setSensitivity(SaveStore& prefs, float sensitivity);
  // `TiltCalibration.centre`, `.sensitivity` and `.deadZone`, read from the engine's save.
  static void registerFields(StaticFields& table, Engine& engine);
};

}  // namespace ot
