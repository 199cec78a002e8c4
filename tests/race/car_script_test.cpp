/*
 * Checks how a race car is dressed and tuned from the saved keys when its scene starts. Scene 1
 * builds two cars; a test writes keys for a car number and calls race(), which loads that scene
 * and runs the frames in which the cars read them. Car 3 is the one under test, and car 4 shows
 * that its keys do not affect another car.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/definitions/save_keys.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/racing/vehicle_controller.h"
#include "race/car_script.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// Stock and maximum differ for each value, so an upgrade can be read back from the result: 0.6 of
// the way from 200 to 300 is 260.
constexpr float kStockSpeed = 200, kMaxSpeed = 300;
constexpr float kStockSteer = 10, kMaxSteer = 20;
constexpr float kStockBrake = 2000, kMaxBrake = 4000;

// The ten children start active, so a hidden item in a test is the work of the car script.
GameObject* group(GameObject* parent, const std::string& name) {
  GameObject* g = parent->createChild(name);
  for (int i = 0; i < 10; ++i) g->createChild(name + std::to_string(i));
  return g;
}

// A bare car with the seven item groups of ten, ten paints and a vehicle controller.
CarScript* buildCar(Scene& scene, int carIndex, float maxSpeed = kMaxSpeed) {
  GameObject* car = scene.createObject("Car" + std::to_string(carIndex));
  auto* vehicle = car->addComponent<VehicleController>();
  vehicle->topSpeed = kStockSpeed;
  vehicle->highSpeedSteerAngle = kStockSteer;
  vehicle->brakeTorque = kStockBrake;
  auto* script = car->addComponent<CarScript>();
  script->carIndex = carIndex;
  script->body = car->createChild("Body");
  // Material names carry the car index, so a test can tell one car's stock material from the
  // other's.
  script->body->addComponent<MeshRenderer>()->material =
      scene.engine().materials().get("Stock" + std::to_string(carIndex));
  for (int i = 0; i < 10; ++i)
    script->colors.push_back(
        scene.engine().materials().get("Paint" + std::to_string(carIndex) + "_" + std::to_string(i)));
  script->spoiler = group(car, "Spoilers");
  script->hood = group(car, "Hoods");
  script->neon = group(car, "Neons");
  script->tyreFL = group(car, "FL");
  script->tyreFR = group(car, "FR");
  script->tyreRL = group(car, "RL");
  script->tyreRR = group(car, "RR");
  script->maxUpgradeSpeed = maxSpeed;
  script->maxUpgradeHandling = kMaxSteer;
  script->maxUpgradeBrake = kMaxBrake;
  return script;
}

// Lists the indices of the active children in rising order; an empty list means the whole group is
// hidden.
std::vector<int> shown(GameObject* parent) {
  std::vector<int> active;
  for (size_t i = 0; i < parent->childCount(); ++i)
    if (parent->child(i)->activeSelf()) active.push_back(static_cast<int>(i));
  return active;
}

// Scene 0 is empty so keys can be written before the car's scene is built.
class CarSetUp : public ::testing::Test {
 protected:
  // The builder reads maxSpeed when scene 1 is built, so a test can change it before race(). The
  // members it uses are declared after game, so scene 1 must not be built while the fixture is
  // still being constructed.
  test::EngineFixture game{{{"Empty", [](Scene&) {}}, {"Race", [this](Scene& s) {
                                                         first = buildCar(s, 3, maxSpeed);
                                                         second = buildCar(s, 4);
                                                       }}}};
  void race() {
    game.engine().scenes().loadScene(1);
    // The first frame swaps the scene in, and the second is the cars' own first frame, in which
    // they are dressed.
    game.frames(2);
  }
  void set(int car, const std::string& suffix, int value) { game.store().setInt(keys::carKey(car, suffix), value); }
  float maxSpeed = kMaxSpeed;
  CarScript* first = nullptr;
  CarScript* second = nullptr;
};

TEST_F(CarSetUp, NoKeysHideEveryItemShowRimZeroAndKeepTheBody) {
  race();
  for (GameObject* g : {first->spoiler, first->hood, first->neon}) EXPECT_TRUE(shown(g).empty());
  // A missing rim key shows rim 0, while the other groups show nothing without a key.
  for (GameObject* w : {first->tyreFL, first->tyreFR, first->tyreRL, first->tyreRR})
    EXPECT_EQ(shown(w), std::vector<int>{0});
  EXPECT_EQ(first->body->getComponent<MeshRenderer>()->material->name, "Stock3");
  EXPECT_EQ(first->spoilers.size(), 10u);
  EXPECT_EQ(first->tyresRR.size(), 10u);
}

TEST_F(CarSetUp, SavedItemsAndPaintAreFittedOnTheirCarOnly) {
  set(3, keys::kSpoilerSuffix, 2);
  set(3, keys::kHoodSuffix, 9);
  set(3, keys::kNeonSuffix, 0);
  set(3, keys::kRimSuffix, 7);
  set(3, keys::kPaintSuffix, 5);
  race();
  EXPECT_EQ(shown(first->spoiler), std::vector<int>{2});
  EXPECT_EQ(shown(first->hood), std::vector<int>{9});
  // Index 0 is a real item: a stored 0 shows the first neon, while a missing key shows none.
  EXPECT_EQ(shown(first->neon), std::vector<int>{0});
  for (GameObject* w : {first->tyreFL, first->tyreFR, first->tyreRL, first->tyreRR})
    EXPECT_EQ(shown(w), std::vector<int>{7});
  EXPECT_EQ(first->body->getComponent<MeshRenderer>()->material, first->colors[5]);
  EXPECT_TRUE(game.engine().log().contains("CAR3PAINT"));
  EXPECT_TRUE(shown(second->spoiler).empty());
  EXPECT_EQ(shown(second->tyreFL), std::vector<int>{0});
  EXPECT_EQ(second->body->getComponent<MeshRenderer>()->material->name, "Stock4");
}

// A group of ten uses indices 0 to 9, so spoiler 10 is the first one past the end. An index
// outside the list counts as no choice: no spoiler is shown and the body keeps its stock material.
TEST_F(CarSetUp, StoredIndicesOutsideTheGroupsAreIgnored) {
  set(3, keys::kSpoilerSuffix, 10);
  set(3, keys::kRimSuffix, -1);
  set(3, keys::kPaintSuffix, 99);
  race();
  EXPECT_TRUE(shown(first->spoiler).empty());
  EXPECT_EQ(first->body->getComponent<MeshRenderer>()->material->name, "Stock3");
}

TEST_F(CarSetUp, UpgradeLevelsMoveEachValueTowardsTheCarsMaximum) {
  struct Case {
    std::optional<int> level;
    float fraction;
  };
  // Each level covers a fifth of the way to the maximum, held between 0 and 1. Level 3 gives a top
  // speed of 200 + 100 * 0.6 = 260, level 8 counts like 5, and -2 counts like no key.
  const Case cases[] = {{std::nullopt, 0}, {1, 0.2f}, {3, 0.6f}, {5, 1}, {8, 1}, {-2, 0}};
  for (const Case& c : cases) {
    for (const std::string& suffix : {keys::kSpeedLevelSuffix, keys::kHandlingLevelSuffix, keys::kBrakeLevelSuffix}) {
      if (c.level)
        set(3, suffix, *c.level);
      else
        game.store().deleteKey(keys::carKey(3, suffix));
    }
    // Loading the scene again builds a new car with stock values, so upgrades do not add up from
    // one case to the next, and first points to the new car.
    race();
    const VehicleController& v = *first->carController;
    EXPECT_FLOAT_EQ(v.topSpeed, kStockSpeed + (kMaxSpeed - kStockSpeed) * c.fraction) << c.fraction;
    EXPECT_FLOAT_EQ(v.highSpeedSteerAngle, kStockSteer + (kMaxSteer - kStockSteer) * c.fraction) << c.fraction;
    EXPECT_FLOAT_EQ(v.brakeTorque, kStockBrake + (kMaxBrake - kStockBrake) * c.fraction) << c.fraction;
    // The stock speed is kept apart from the upgraded one and stays the same at each level.
    EXPECT_FLOAT_EQ(first->defMaxSpeed, kStockSpeed);
  }
}

TEST_F(CarSetUp, AMaximumBelowStockLowersTheValue) {
  maxSpeed = 150;
  set(3, keys::kSpeedLevelSuffix, 5);
  race();
  // Level 5 covers the whole distance, even downwards: 200 + (150 - 200) * 1 = 150.
  EXPECT_FLOAT_EQ(first->carController->topSpeed, 150);
}

TEST_F(CarSetUp, TheCarIsDressedWithinItsFirstFrame) {
  set(3, keys::kSpoilerSuffix, 4);
  set(3, keys::kSpeedLevelSuffix, 5);
  game.engine().scenes().loadScene(1);
  game.frames(1);  // the swap: the car's first frame is the next one
  // All ten spoilers are still active, because the scene is built but the car script has not
  // dressed the car yet.
  EXPECT_EQ(shown(first->spoiler).size(), 10u);
  game.frames(1);
  EXPECT_EQ(shown(first->spoiler), std::vector<int>{4});
  EXPECT_FLOAT_EQ(first->carController->topSpeed, kMaxSpeed);
  // Changes the saved spoiler while the car exists; the keys are read only at its start, so
  // spoiler 4 stays on.
  game.store().setInt(keys::carKey(3, keys::kSpoilerSuffix), 1);
  game.frames(3);
  EXPECT_EQ(shown(first->spoiler), std::vector<int>{4}) << "a change during the race has no effect";
}

}  // namespace
}  // namespace ot
