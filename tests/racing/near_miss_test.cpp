#include <gtest/gtest.h>

#include "racing/race_rig.h"
#include "scenes/player_cars.h"

namespace ot {
namespace {

struct Pass {
  float playerKmh;
  float trafficKmh;
  float sideGap;  // metres between the two cars' sides
  int nearMisses;
};

// The game's car 0 with its own near-miss zone holds a steady speed while one traffic car
// goes past it at the given gap.
int nearMissesOf(const Pass& pass, float minSpeed = KitSettings{}.nearMissMinSpeed) {
  test::RaceFixture f;
  f.kit().nearMissMinSpeed = minSpeed;
  addPlayerCars(*f.race.director);
  f.seconds(1.5);  // past the director's dressing, which sets the top speed
  VehicleController* vehicle = f.race.vehicle();
  vehicle->externalInput = true;
  vehicle->topSpeed = pass.playerKmh;
  vehicle->setSpeedKmh(pass.playerKmh);
  vehicle->gas = pass.playerKmh > 0 ? 1.0f : 0.0f;
  vehicle->brake = pass.playerKmh > 0 ? 0.0f : 1.0f;
  float ahead = pass.trafficKmh > pass.playerKmh ? -20.0f : 30.0f;
  float playerWidth = 2, trafficWidth = TrafficCar::kWidth;
  float x = (playerWidth + trafficWidth) / 2 + pass.sideGap;
  test::trafficCarAt(f.fixture.scene(), {x, 0, vehicle->transform().position().z + ahead}, pass.trafficKmh);
  f.seconds(4);
  EXPECT_FALSE(f.race.tracker()->crashed);
  return f.race.tracker()->nearMisses;
}

TEST(NearMisses, OnlyAFastCloseShaveCounts) {
  const Pass passes[] = {
      {100, 0, 0.5f, 1},   // a close pass at speed
      {100, 0, 0.95f, 1},  // just inside the gap
      {100, 0, 3, 0},      // a car in the next lane but one is no close call
      {100, 0, 1.5f, 0},   // two cars centred in neighbouring lanes are 1.6 m apart
      {50, 0, 0.5f, 0},    // too slow
      {0, 100, 0.5f, 0},   // standing still while traffic rushes by
  };
  for (const Pass& pass : passes)
    EXPECT_EQ(nearMissesOf(pass), pass.nearMisses)
        << pass.playerKmh << " km/h past a car at " << pass.trafficKmh << " km/h, " << pass.sideGap << " m apart";
}

TEST(NearMisses, TheThresholdIsAKitSetting) {
  EXPECT_EQ(KitSettings{}.nearMissMinSpeed, 60);
  EXPECT_EQ(nearMissesOf({50, 0, 0.5f, 1}, 40), 1);
}

}  // namespace
}  // namespace ot
