/*
 * Builds the garage scene through a fixture and checks what the builder hands back, first as built
 * and then after a few frames. The scene callback stores the result in the test object, so the
 * tests read cars, cameras and positions straight from `set` and use `f` only to advance time.
 */
#include <gtest/gtest.h>

#include "menu/cam_main_menu.h"
#include "menu/main_menu_camera_control.h"
#include "menu/main_menu_car_script.h"
#include "menu/main_screen_car.h"
#include "menu/selection_camera_script.h"
#include "platform/engine/camera.h"
#include "platform/racing/chase_camera.h"
#include "scenes/garage_set.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

struct GarageSetTest : ::testing::Test {
  // Must stay declared before `f`: the fixture's constructor already runs the callback that
  // assigns `set`, and members are constructed in declaration order.
  GarageSet set;
  test::EngineFixture f{{{"new main", [this](Scene& s) { set = buildGarageSet(s); }}}};
};

TEST_F(GarageSetTest, TwelveShowroomCarsInCatalogueOrderHideThemselvesOnTheFirstFrame) {
  for (int i = 0; i < GarageSet::kCarCount; ++i) {
    ASSERT_NE(set.cars[i], nullptr);
    EXPECT_EQ(set.carScripts[i], set.cars[i]->getComponent<MainMenuCarScript>());
    EXPECT_EQ(set.carScripts[i]->carIndex, i);
    EXPECT_TRUE(set.cars[i]->activeSelf());
  }
  // The hiding happens in this frame, so the checks that the cars are active have to stay above
  // it.
  f.frames(1);
  for (GameObject* car : set.cars) EXPECT_FALSE(car->activeSelf()) << car->name;
}

TEST_F(GarageSetTest, CamerasStartWithTheMenuCameraOnAndFollowTheBackdropCar) {
  EXPECT_TRUE(set.maincamera->activeSelf());
  EXPECT_FALSE(set.carSelectionCamera->activeSelf());
  EXPECT_NE(set.carSelectionCamera->getComponent<Camera>(), nullptr);
  EXPECT_EQ(set.selectionCamera->SmallPos, set.SmallPos);
  EXPECT_EQ(set.selectionCamera->TruckSpoiler, set.TruckSpoiler);
  EXPECT_EQ(set.selectionCamera->rimPosition, set.rimPosition);
  EXPECT_NE(set.maincamera->getComponent<MainMenuCameraControl>(), nullptr);
  EXPECT_EQ(set.backdropCar->tag, "Respawn");
  EXPECT_NE(set.backdropCar->getComponent<MainScreenCar>(), nullptr);
  f.frames(2);
  EXPECT_EQ(set.maincamera->getComponent<ChaseCamera>()->target.get(), set.backdropCar);
  EXPECT_GT(set.backdropCar->transform().position().z, 0);
}

TEST_F(GarageSetTest, ThePlayerCarSpawnIsOutOfSightOfTheShowroom) {
  const Vec3 spawn = set.playerCarSpawn->transform().position();
  const Vec3 garageCamera = set.carSelectionCamera->transform().position();
  // Straight-line distance is compared, so the direction the camera faces plays no part.
  EXPECT_GT((spawn - garageCamera).length(), set.carSelectionCamera->getComponent<Camera>()->farClip);
}

}  // namespace
}  // namespace ot
