/*
 * Runs a race and checks how the view passes from the chase camera to the race camera: when it
 * happens, which placement values travel along, and which camera is left enabled. The tests read
 * the rig's counters (takeOvers, viewChanges) on either side of a time limit, so each limit is
 * pinned from both directions. One test builds the rig without the race camera, to show that the
 * chase camera then keeps following.
 */
#include <gtest/gtest.h>

#include "racing/race_rig.h"

namespace ot {
namespace {

struct HandOver : ::testing::Test {
  test::RaceFixture f;
  Camera* chaseCamera() { return f.race.chase->getComponent<Camera>(); }
  Camera* raceCamera() { return f.race.raceCamera->getComponent<Camera>(); }
  void drive() {
    // The car has to be spawned before vehicle() is used, and externalInput goes on before gas so
    // that the car's own input reading does not overwrite the pedal.
    f.frames(2);
    f.race.vehicle()->externalInput = true;
    f.race.vehicle()->gas = 1;
  }
};

TEST_F(HandOver, TheChaseCameraHandsOverFourSecondsIn) {
  drive();
  f.seconds(3.9);
  EXPECT_EQ(f.race.raceCamera->takeOvers, 0);
  Vec3 car = f.race.car()->transform().position();
  Vec3 own = f.race.chase->transform().position();
  EXPECT_NEAR(own.z, car.z - f.race.chase->distance, 1.5) << "it follows the car until then";
  // Two frames plus 3.9 s is about 3.93 s; this step brings it to about 4.13 s, just across the
  // four-second mark.
  f.seconds(0.2);
  ASSERT_EQ(f.race.raceCamera->takeOvers, 1);
  const CameraPlacement& p = f.race.raceCamera->placement;
  own = f.race.chase->transform().position();
  EXPECT_FLOAT_EQ(p.height, own.y);
  EXPECT_FLOAT_EQ(p.width, own.x);
  EXPECT_NEAR(p.distance, f.race.car()->transform().position().z - own.z, 2);
  EXPECT_EQ(p.hoodMount, &f.race.car()->findChild("HoodView")->transform());
  EXPECT_EQ(p.mirrors, f.race.car()->findChild("Mirrors")) << "found though hidden";
  EXPECT_FLOAT_EQ(p.fieldOfView, 55);
  EXPECT_TRUE(raceCamera()->enabled());
  EXPECT_FLOAT_EQ(raceCamera()->fieldOfView, 55);
  EXPECT_FALSE(chaseCamera()->enabled());
  f.seconds(2);
  EXPECT_EQ(f.race.raceCamera->takeOvers, 1);
}

TEST(HandOverWithoutRaceCamera, TheChaseCameraStaysInCharge) {
  test::RaceFixture f({.newCamera = false});
  f.frames(2);
  f.race.vehicle()->externalInput = true;
  f.race.vehicle()->gas = 1;
  f.seconds(10);
  EXPECT_FALSE(f.race.chase->handedOver);
  EXPECT_TRUE(f.race.chase->getComponent<Camera>()->enabled());
  float carZ = f.race.car()->transform().position().z;
  EXPECT_NEAR(f.race.chase->transform().position().z, carZ - f.race.chase->distance, 2);
}

TEST_F(HandOver, TheCameraButtonWorksFromSixSecondsOfRealTime) {
  f.frames(2);
  f.race.director->PauseButton();  // scaled time stands still; the button still comes alive
  // With the first two frames this is about 5.83 s of real time, still too early; the next 0.3 s
  // makes 6.13 s.
  f.seconds(5.8);
  f.race.director->CameraButton();
  EXPECT_EQ(f.race.raceCamera->viewChanges, 0);
  f.seconds(0.3);
  f.race.director->CameraButton();
  EXPECT_EQ(f.race.raceCamera->viewChanges, 1);
}

}  // namespace
}  // namespace ot
