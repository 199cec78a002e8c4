#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "platform/definitions/save_keys.h"
#include "platform/racing/tilt_calibration.h"
#include "platform/store/save_store.h"

namespace ot {
namespace {

TEST(TiltCalibration, WithoutSavedKeysSteeringIsTheRawTiltBitForBit) {
  auto prefs = SaveStore::openInMemory();
  TiltCalibration calibration = TiltCalibration::fromSave(*prefs);
  for (float raw = -1.0f; raw <= 1.0f; raw += 1.0f / 64)
    EXPECT_EQ(std::bit_cast<uint32_t>(calibration.steerFor(raw)), std::bit_cast<uint32_t>(raw)) << raw;
  EXPECT_EQ(calibration.steerFor(1.7f), 1.0f);
  EXPECT_EQ(calibration.steerFor(-3.0f), -1.0f);
}

TEST(TiltCalibration, CentreSensitivityAndDeadZoneShapeTheSteering) {
  struct Case {
    float centre, sensitivity, deadZone, raw, steer;
  };
  const Case cases[] = {
      {0.3f, 1, 0, 0.3f, 0},           // the recentred tilt is straight ahead
      {0.3f, 1, 0, 1.0f, 1},           // full lock still reachable on the short side
      {0.3f, 1, 0, -1.0f, -1},         // and on the long side
      {0.3f, 1, 0, 0.65f, 0.5f},       // each side spans the rest of its range
      {0.3f, 1, 0, -0.35f, -0.5f},     //
      {0, 2, 0, 0.25f, 0.5f},          // sensitivity scales
      {0, 2, 0, 0.75f, 1},             // up to full lock
      {0, 0.5f, 0, -0.5f, -0.25f},     //
      {0, 1, 0.1f, 0.1f, 0},           // the dead zone's edge does not steer
      {0, 1, 0.1f, -0.05f, 0},         //
      {0, 1, 0.1f, 0.55f, 0.5f},       // beyond it the steering starts from 0
      {0, 1, 0.1f, 1.0f, 1},           //
      {-0.2f, 1.5f, 0.05f, -0.2f, 0},  // all three together
      {-0.2f, 1.5f, 0.05f, 0.5f, 1.5f * 0.65f / 1.15f},
  };
  auto prefs = SaveStore::openInMemory();
  for (const Case& c : cases) {
    prefs->setFloat(keys::kTiltCentre, c.centre);
    prefs->setFloat(keys::kTiltSensitivity, c.sensitivity);
    prefs->setFloat(keys::kTiltDeadZone, c.deadZone);
    EXPECT_NEAR(TiltCalibration::fromSave(*prefs).steerFor(c.raw), c.steer, 1e-5f)
        << "centre " << c.centre << " sensitivity " << c.sensitivity << " dead zone " << c.deadZone << " tilt "
        << c.raw;
  }
}

TEST(TiltCalibration, SavedValuesOutOfRangeAreBroughtIntoIt) {
  auto prefs = SaveStore::openInMemory();
  prefs->setFloat(keys::kTiltCentre, std::numeric_limits<float>::quiet_NaN());
  prefs->setFloat(keys::kTiltSensitivity, 40);
  prefs->setFloat(keys::kTiltDeadZone, -1);
  TiltCalibration c = TiltCalibration::fromSave(*prefs);
  EXPECT_EQ(c.centre, 0);
  EXPECT_EQ(c.sensitivity, TiltCalibration::kMaxSensitivity);
  EXPECT_EQ(c.deadZone, 0);
  prefs->setString(keys::kTiltSensitivity, "fast");
  EXPECT_EQ(TiltCalibration::fromSave(*prefs).sensitivity, 1);  // another type counts as absent
  prefs->setFloat(keys::kTiltCentre, 1);
  // A centre at the very edge: tilting further does not steer, the other side spans all.
  EXPECT_EQ(TiltCalibration::fromSave(*prefs).steerFor(1.5f), 0);
  EXPECT_EQ(TiltCalibration::fromSave(*prefs).steerFor(0), -0.5f);
}

TEST(TiltCalibration, CalibratingKeepsTheChoiceAndStartsTheSmallDeadZoneOnce) {
  auto prefs = SaveStore::openInMemory();
  TiltCalibration::recentre(*prefs, 1.4f);
  EXPECT_EQ(prefs->getFloat(keys::kTiltCentre), 1);
  EXPECT_EQ(prefs->getFloat(keys::kTiltDeadZone), TiltCalibration::kCalibratedDeadZone);
  prefs->setFloat(keys::kTiltDeadZone, 0.2f);
  TiltCalibration::setSensitivity(*prefs, 0.1f);
  EXPECT_EQ(prefs->getFloat(keys::kTiltSensitivity), TiltCalibration::kMinSensitivity);
  EXPECT_EQ(prefs->getFloat(keys::kTiltDeadZone), 0.2f);
}

}  // namespace
}  // namespace ot
