/*
 * Checks how a showroom car takes its stats and looks from the save, hides itself on the first
 * frame and turns towards the angle of the open category. A test builds one car into a scene of
 * its own, with any saved keys written beforehand, then steps frames and reads the outcome from
 * the script or the transform. The turning tests steer the car through the shared
 * crossScene().menu flags, which they set once the car exists.
 */
#include "menu/main_menu_car_script.h"

#include <gtest/gtest.h>

#include "platform/definitions/save_keys.h"
#include "platform/engine/mesh_renderer.h"
#include "scenes/content/cars.h"
#include "scenes/content/showroom_cars.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// A showroom car built into a fresh menu-like scene; keys written in `before` are in the
// store when the car is created.
struct ShowroomCar {
  // The callback assigns `script` while `f` is being constructed, so `script` has to be declared
  // first; the other way round its nullptr initialiser would run afterwards and erase the pointer.
  explicit ShowroomCar(int car, const std::function<void(SaveStore&)>& before = {})
      : f({{"menu", [this, car, before](Scene& s) {
              if (before) before(s.engine().prefs());
              script = buildShowroomCar(s, nullptr, car);
            }}}) {}
  MainMenuCarScript* script = nullptr;
  test::EngineFixture f;
  GameObject& object() { return script->gameObject(); }
  float yaw() { return object().transform().localEulerAngles().y; }
};

TEST(MainMenuCarScriptTest, CurrentValuesAreTheMinimaUntilProgressIsSaved) {
  ShowroomCar fresh(5);
  const ShowroomStats& s = carContent(5).showroom;
  EXPECT_FLOAT_EQ(fresh.script->currentUpgradeSpeed, s.minSpeed);
  EXPECT_FLOAT_EQ(fresh.script->currentUpgradeHandling, s.minHandling);
  EXPECT_FLOAT_EQ(fresh.script->currentUpgradeBrake, s.minBrake);

  // Only speed is saved, a quarter of the way up its range, so handling must still fall back to
  // its minimum: one saved stat doesn't affect another.
  const float oneEngineStep = s.minSpeed + 0.25f * (s.maxSpeed - s.minSpeed);
  ShowroomCar upgraded(5,
                       [&](SaveStore& store) { store.setFloat(keys::carKey(5, keys::kSpeedSuffix), oneEngineStep); });
  EXPECT_FLOAT_EQ(upgraded.script->currentUpgradeSpeed, oneEngineStep);
  EXPECT_FLOAT_EQ(upgraded.script->currentUpgradeHandling, s.minHandling);
}

TEST(MainMenuCarScriptTest, DressesAndHidesItselfOnTheFirstFrame) {
  ShowroomCar car(2, [](SaveStore& store) {
    store.setInt(keys::carKey(2, keys::kHoodSuffix), 4);
    store.setInt(keys::carKey(2, keys::kRimSuffix), 3);
    store.setInt(keys::carKey(2, keys::kPaintSuffix), 8);
  });
  EXPECT_TRUE(car.object().activeSelf());
  car.f.frames(1);
  EXPECT_FALSE(car.object().activeSelf());
  ASSERT_EQ(car.script->hoods.size(), 10u);
  EXPECT_TRUE(car.script->hoods[4]->activeSelf());
  // No spoiler was saved, and an absent key must not be taken for item 0.
  EXPECT_FALSE(car.script->spoilers[0]->activeSelf());
  EXPECT_TRUE(car.script->tyresRL[3]->activeSelf());
  EXPECT_FALSE(car.script->tyresRL[0]->activeSelf());
  EXPECT_EQ(car.script->body->getComponent<MeshRenderer>()->material, car.script->colors[8]);
  EXPECT_TRUE(car.f.engine().log().lines().empty());
}

TEST(MainMenuCarScriptTest, ViewingAngleFollowsTheOpenCategory) {
  // The rows clear one more flag from the front each time, which pins the priority: color,
  // spoiler, neon, rim, hood. With neon, rim and hood all set, neon wins and gives 310. Both color
  // and no flag at all give no angle.
  struct Case {
    bool color, spoiler, neon, rim, hood;
    std::optional<float> angle;
  } cases[] = {
      {true, true, true, true, true, std::nullopt}, {false, true, true, true, true, 280.0f},
      {false, false, true, true, true, 310.0f},     {false, false, false, true, true, 0.0f},
      {false, false, false, false, true, 90.0f},    {false, false, false, false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    CrossSceneState::Menu flags;
    flags.color = c.color;
    flags.spoiler = c.spoiler;
    flags.neon = c.neon;
    flags.rim = c.rim;
    flags.hood = c.hood;
    EXPECT_EQ(MainMenuCarScript::viewingAngle(flags), c.angle);
  }
}

TEST(MainMenuCarScriptTest, TurnsFivePerFrameTowardsTheAngleAndStopsOnIt) {
  ShowroomCar car(0);
  car.f.frames(1);
  car.object().transform().setLocalEulerAngles({0, 60, 0});
  // The first frame hid the car, and a hidden car doesn't turn.
  car.object().setActive(true);
  crossScene().menu.color = false;
  crossScene().menu.hood = true;
  car.f.frames(1);
  EXPECT_FLOAT_EQ(car.yaw(), 65);
  // From 65, five steps of 5 land exactly on 90; the three frames after that would show an
  // overshoot.
  car.f.frames(5);
  EXPECT_FLOAT_EQ(car.yaw(), 90);
  car.f.frames(3);
  EXPECT_FLOAT_EQ(car.yaw(), 90);
  crossScene().menu.hood = false;
  crossScene().menu.rim = true;
  // Going back from 90 to 0 takes 90 / 5 = 18 frames.
  car.f.frames(18);
  EXPECT_FLOAT_EQ(car.yaw(), 0);
}

TEST(MainMenuCarScriptTest, PaintKeepsTheCurrentAngleAndAHiddenCarDoesNotTurn) {
  ShowroomCar car(0);
  car.f.frames(1);
  car.object().transform().setLocalEulerAngles({0, 33, 0});
  crossScene().menu.color = false;
  crossScene().menu.spoiler = true;
  car.f.frames(4);
  EXPECT_FLOAT_EQ(car.yaw(), 33);
  car.object().setActive(true);
  // The spoiler flag is still set, but color outranks it and has no angle, so the now visible car
  // stays at 33.
  crossScene().menu.color = true;
  car.f.frames(4);
  EXPECT_FLOAT_EQ(car.yaw(), 33);
}

}  // namespace
}  // namespace ot
