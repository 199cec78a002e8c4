/*
 * Compares game-pad input with keys, pedals and tilt by what reaches the car's gas, brake and
 * steer. Each comparison runs one frame with the familiar control, records the three values,
 * clears all input and runs one frame with the pad. Both steering types are covered, and the
 * stick's proportional steering has a test of its own.
 */
#include <gtest/gtest.h>

#include "platform/engine/button.h"
#include "platform/engine/pad_mapping.h"
#include "racing/race_rig.h"

namespace ot {
namespace {

struct PadControls : ::testing::Test {
  test::RaceFixture f;
  VehicleController* car() { return f.race.vehicle(); }
  Input& input() { return f.engine().input(); }

  void SetUp() override { f.seconds(1.5); }
  void steerBy(bool tilt) {
    f.store().setInt("ControllerType", tilt ? 1 : 0);
    // The car takes its steering type from the store, so the value is written before this call.
    car()->readControlType();
  }
  void clear() {
    // A fresh Input drops keys, tilt and pad together, but the on-screen pedals keep their state
    // in their own Button and must be released one by one.
    input() = Input{};
    for (PedalButton* p : {f.race.gas, f.race.brake, f.race.left, f.race.right})
      p->getComponent<Button>()->pressed = false;
  }
};

// A pad control reads in the car as the key, pedal or tilt that means the same, with tilt
// steering and with on-screen steering.
TEST_F(PadControls, EachPadControlDrivesAsItsKeyTouchOrTiltDoes) {
  struct Case {
    const char* control;
    float value;
    std::function<void(PadControls&, bool tilt)> same;  // the key, touch or tilt with the same effect
  };
  auto press = [](PedalButton* pedal) { pedal->getComponent<Button>()->pressed = true; };
  // The familiar control may depend on the steering type: a right press on the pad equals full
  // tilt or the on-screen right button. An empty action means that the pad control must not affect
  // driving at all.
  const std::vector<Case> cases{
      {"a", 1, [&](PadControls& t, bool) { press(t.f.race.gas); }},
      {"righttrigger", 1, [&](PadControls& t, bool) { press(t.f.race.gas); }},
      {"b", 1, [&](PadControls& t, bool) { press(t.f.race.brake); }},
      {"lefttrigger", 1, [](PadControls& t, bool) { t.input().pressKey("down"); }},
      {"dpright", 1, [&](PadControls& t, bool tilt) { tilt ? void(t.input().tilt = 1) : press(t.f.race.right); }},
      {"dpleft", 1, [](PadControls& t, bool tilt) { tilt ? void(t.input().tilt = -1) : t.input().pressKey("left"); }},
      {"leftx", -0.5f, [](PadControls& t, bool tilt) { t.input().tilt = tilt ? -0.5f : 0; }},
      {"lefty", 1, [](PadControls&, bool) {}},
      {"dpup", 1, [](PadControls&, bool) {}},
  };
  for (bool tilt : {false, true}) {
    steerBy(tilt);
    for (const Case& c : cases) {
      clear();
      c.same(*this, tilt);
      f.frames(1);
      // Recorded before clear(), as these are the values the pad has to reproduce.
      float gas = car()->gas, brake = car()->brake, steer = car()->steer;
      clear();
      if (padBinding(c.control)->axis)
        input().pad.setAxis(c.control, c.value);
      else
        input().pad.press(c.control);
      f.frames(1);
      EXPECT_EQ(car()->gas, gas) << c.control << " tilt " << tilt;
      EXPECT_EQ(car()->brake, brake) << c.control << " tilt " << tilt;
      // With on-screen steering the stick has no key or touch of equal strength, so its steering
      // is left out here and checked in the next test.
      if (tilt || std::string(c.control) != "leftx") {
        EXPECT_EQ(car()->steer, steer) << c.control << " tilt " << tilt;
      }
    }
  }
}

TEST_F(PadControls, TheStickSteersInProportionThroughTheTiltPath) {
  steerBy(true);
  input().pad.setAxis("leftx", -0.5f);
  f.frames(1);
  EXPECT_FLOAT_EQ(car()->steer, -0.5f);
  // The sum is -0.5 + 0.25 = -0.25.
  input().tilt = 0.25f;  // the phone's tilt and the stick add up
  f.frames(1);
  EXPECT_FLOAT_EQ(car()->steer, -0.25f);
  steerBy(false);
  // The stick is still held at -0.5 from above, so with the tilt back at zero it alone must steer
  // the car.
  input().tilt = 0;
  f.frames(1);
  EXPECT_FLOAT_EQ(car()->steer, -0.5f);
  input().pad.setAxis("righttrigger", 0.3f);
  f.frames(1);
  EXPECT_FLOAT_EQ(car()->gas, 0.3f);
}

}  // namespace
}  // namespace ot
