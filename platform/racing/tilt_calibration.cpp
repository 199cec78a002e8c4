/*
 * Turns raw tilt into steering through three saved values. Steering works on a copy read and
 * clamped by fromSave, while recentring and setting the sensitivity write only to the save. A copy
 * made earlier therefore keeps its old values until fromSave is called again.
 */
#include "platform/racing/tilt_calibration.h"

#include <algorithm>
#include <cmath>

#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {

// A key of another type (a hand-edited save) counts as absent, not as 0.
float savedOr(const SaveStore& prefs, const std::string& key, float absent) {
  if (prefs.typeOf(key) != PrefType::Float) return absent;
  float value = prefs.getFloat(key);
  // std::clamp passes NaN through unchanged, so the callers' range limits would not catch it.
  return std::isfinite(value) ? value : absent;
}

// A dead zone already saved is kept, even one of 0.
void keepDeadZoneOnceCalibrated(SaveStore& prefs) {
  if (!prefs.hasKey(keys::kTiltDeadZone)) prefs.setFloat(keys::kTiltDeadZone, TiltCalibration::kCalibratedDeadZone);
}

}  // namespace

TiltCalibration TiltCalibration::fromSave(const SaveStore& prefs) {
  TiltCalibration c;
  c.centre = std::clamp(savedOr(prefs, keys::kTiltCentre, 0), -1.0f, 1.0f);
  c.sensitivity = std::clamp(savedOr(prefs, keys::kTiltSensitivity, 1), kMinSensitivity, kMaxSensitivity);
  c.deadZone = std::clamp(savedOr(prefs, keys::kTiltDeadZone, 0), 0.0f, kMaxDeadZone);
  return c;
}

float TiltCalibration::steerFor(float rawTilt) const {
  float offset = std::clamp(rawTilt, -1.0f, 1.0f) - centre;
  float beyond = std::fabs(offset) - deadZone;
  if (beyond <= 0) return 0;
  // Never 0 here: the tilt is clamped, so beyond is at most the span.
  float span = (offset > 0 ? 1 - centre : 1 + centre) - deadZone;
  // With centre 0.2, dead zone 0.05 and sensitivity 1, a raw tilt of 0.6 lies 0.35 beyond the dead
  // zone out of a span of 0.75 and steers about 0.47.
  return std::clamp(std::copysign(beyond / span * sensitivity, offset), -1.0f, 1.0f);
}

void TiltCalibration::recentre(SaveStore& prefs, float rawTilt) {
  prefs.setFloat(keys::kTiltCentre, std::clamp(rawTilt, -1.0f, 1.0f));
  keepDeadZoneOnceCalibrated(prefs);
}

void TiltCalibration::setSensitivity(SaveStore& prefs, float sensitivity) {
  prefs.setFloat(keys::kTiltSensitivity, std::clamp(sensitivity, kMinSensitivity, kMaxSensitivity));
  keepDeadZoneOnceCalibrated(prefs);
}

void TiltCalibration::registerFields(StaticFields& table, Engine& engine) {
  auto add = [&](const char* member, float TiltCalibration::*field) {
    // Reads the save again at each call, so it shows the clamped values. The engine is held by
    // reference and must outlive the table's entries.
    table.add("TiltCalibration", member,
              [&engine, field] { return InspectValue{static_cast<double>(fromSave(engine.prefs()).*field)}; });
  };
  add("centre", &TiltCalibration::centre);
  add("sensitivity", &TiltCalibration::sensitivity);
  add("deadZone", &TiltCalibration::deadZone);
}

}  // namespace ot
