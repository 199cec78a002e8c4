#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/engine/button.h"
#include "platform/store/save_store.h"
#include "racing/race_rig.h"
#include "scenes/player_cars.h"

namespace ot {
namespace {

constexpr float kCrawlKmh = 20;
constexpr double kFewSeconds = 5;

// Seconds a held brake button takes to bring the game's car from its top speed to a crawl
// while automatic gas holds the gas pedal down; -1 when it never gets there.
double secondsToCrawl(int car, int level) {
  test::RaceFixture f;
  addPlayerCars(*f.race.director);
  f.flags.selectedCar = car;
  f.store().setInt("AutoRace", 1);
  for (const char* category : {"SPEEDLEVEL", "BRAKELEVEL"})
    f.store().setInt("CAR" + std::to_string(car) + category, level);
  f.seconds(1.5);  // past the director's dressing, which sets the top speed
  VehicleController* vehicle = f.race.vehicle();
  vehicle->setSpeedKmh(vehicle->topSpeed);
  f.race.brake->getComponent<Button>()->pressed = true;
  for (int frame = 1; frame <= 60 * 20; ++frame) {
    f.frames(1);
    if (vehicle->speedKmh() < kCrawlKmh) return frame / 60.0;
  }
  return -1;
}

TEST(Braking, AHeldBrakeBeatsAutomaticGasForEveryCarAtEveryLevel) {
  std::printf("car  level 1  level 5   (seconds from top speed to %.0f km/h)\n", kCrawlKmh);
  for (int car = 0; car < 12; ++car) {
    double figures[2] = {};
    for (int i = 0; i < 2; ++i) {
      int level = i == 0 ? 1 : 5;
      double seconds = figures[i] = secondsToCrawl(car, level);
      EXPECT_GT(seconds, 0) << "car " << car << " level " << level << " never slows to a crawl";
      EXPECT_LT(seconds, kFewSeconds) << "car " << car << " level " << level;
    }
    std::printf("%3d  %7.2f  %7.2f\n", car, figures[0], figures[1]);
  }
}

TEST(Braking, ReleasingTheBrakeGivesTheGasBack) {
  test::RaceFixture f;
  f.store().setInt("AutoRace", 1);
  Button* brake = f.race.brake->getComponent<Button>();
  brake->pressed = true;
  f.seconds(2);
  EXPECT_EQ(f.race.vehicle()->speedKmh(), 0) << "held from the start, the car never moves";
  brake->pressed = false;
  f.seconds(2);
  EXPECT_GT(f.race.vehicle()->speedKmh(), 30);
}

}  // namespace
}  // namespace ot
