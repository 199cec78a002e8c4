/*
 * Lets the autopilot drive whole races among 40 traffic cars and judges them by the player
 * tracker's statistics. One helper builds a fresh engine per run and condenses the result to a
 * plain struct, so runs share no state and compare as values. The first test asks for distance
 * over ten seeds in both modes, the second for exact repeatability.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/racing/race_bot.h"
#include "racing/race_rig.h"

namespace ot {
namespace {

struct BotRun {
  float distance = 0;
  float score = 0;
  int nearMisses = 0;
  float highSpeed = 0;
  float opposite = 0;
  float x = 0;
  bool crashed = false;
  bool operator==(const BotRun&) const = default;
};

// The autopilot drives a full-traffic race until it crashes or the time is up.
BotRun autopilotRace(uint64_t seed, int mode, double seconds) {
  float spawnX = mode == RaceDirector::TwoWay ? 1.8f : 0;
  test::RaceFixture f({.mode = mode, .trafficCars = 40, .spawn = {spawnX, 0, 0}}, seed);
  // The rig only gives the director car factories, so frames have to run before there is a player
  // car to carry the bot.
  f.frames(2);
  f.race.car()->addComponent<RaceBot>();
  // The crash flag is read between whole seconds, so a run can last up to a second beyond the
  // crash.
  for (double t = 0; t < seconds && !f.race.tracker()->crashed; t += 1) f.seconds(1);
  PlayerTracker* tracker = f.race.tracker();
  return {tracker->distance,  tracker->score,    tracker->nearMisses,
          tracker->highSpeed, tracker->opposite, f.race.car()->transform().position().x,
          tracker->crashed};
}

TEST(Autopilot, DrivesThreeKilometresThroughTrafficInMostSeeds) {
  for (int mode : {RaceDirector::OneWay, RaceDirector::TwoWay}) {
    int reached = 0;
    std::string runs;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      BotRun run = autopilotRace(seed, mode, 150);
      reached += run.distance >= 3;
      runs += " " + std::to_string(run.distance) + (run.crashed ? " km (crash)" : " km");
    }
    EXPECT_GE(reached, 7) << "mode " << mode << ":" << runs;
  }
}

TEST(Autopilot, TheSameSeedGivesTheSameRace) {
  BotRun first = autopilotRace(7, RaceDirector::OneWay, 30);
  BotRun again = autopilotRace(7, RaceDirector::OneWay, 30);
  BotRun other = autopilotRace(8, RaceDirector::OneWay, 30);
  EXPECT_GT(first.distance, 0.5f);
  EXPECT_EQ(first, again);
  EXPECT_NE(first.score, other.score);
}

}  // namespace
}  // namespace ot
