#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/definitions/save_keys.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"
#include "platform/racing/traffic_car.h"
#include "platform/racing/traffic_manager.h"
#include "race/seeded_race.h"
#include "scenes/build_list.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

struct GoldenRace {
  const char* name;
  int mode;
  bool autopilot;  // otherwise full gas straight ahead, into the traffic
  float speed, distance, score, highSpeed, opposite;
  int nearMisses;
  bool crashed;
  uint64_t positionsHash;  // every frame's player and traffic car world positions
};

// The seeded races below must play out exactly like this. A change that alters the
// simulation on purpose (traffic, near misses, crashes) replaces these lines with the ones
// the failure prints; any other change that moves them has changed the game by accident.
constexpr GoldenRace kGolden[] = {
    {"one-way", RaceDirector::OneWay, true, 0x1.6cd854p+6f, 0x1.94c1a8p+0f, 0x1.368b3cp+11f, 0x1.18a4b4p+4f, 0x0p+0f, 9,
     false, 0xf09fa10b72dc9709ull},
    {"two-way", RaceDirector::TwoWay, true, 0x1.782e28p+6f, 0x1.c5631cp+0f, 0x1.7f432ap+11f, 0x1.79c462p+5f, 0x0p+0f,
     11, false, 0xf7f8277459ba352eull},
    {"straight", RaceDirector::TwoWay, false, 0x1.6535a2p+7f, 0x1.9f3a82p-2f, 0x1.1910ecp+9f, 0x1.070a3ap+3f, 0x0p+0f,
     0, true, 0xd32c3a428f2ea191ull},
};
constexpr uint64_t kSeed = 7;
constexpr int kCar = 5;
constexpr double kRaceSeconds = 60;

class PositionHash {
 public:
  void add(Vec3 v) {
    for (float f : {v.x, v.y, v.z}) mix(std::bit_cast<uint32_t>(f));
  }
  uint64_t value() const { return hash_; }

 private:
  // FNV-1a over the exact bits, so the smallest drift shows.
  void mix(uint32_t bits) {
    for (int i = 0; i < 4; ++i) {
      hash_ ^= (bits >> (8 * i)) & 0xffu;
      hash_ *= 0x100000001b3ull;
    }
  }
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

GoldenRace race(const GoldenRace& golden) {
  test::EngineFixture game(gameBuildList(), kSeed);
  GameObject* car = test::startSeededRace(game, kCar, golden.mode, golden.autopilot);
  auto* traffic = game.engine().findObjectOfType<TrafficManager>();
  PositionHash hash;
  for (int frame = 0; frame < static_cast<int>(kRaceSeconds * 60); ++frame) {
    game.frames(1);
    hash.add(car->transform().position());
    for (const TrafficCar* other : traffic->cars()) hash.add(other->transform().position());
  }
  const auto* t = car->getComponent<PlayerTracker>();
  return {golden.name,  golden.mode, golden.autopilot, t->speed,   t->distance, t->score,
          t->highSpeed, t->opposite, t->nearMisses,    t->crashed, hash.value()};
}

std::string asSource(const GoldenRace& r) {
  const char* modes[] = {"RaceDirector::OneWay", "RaceDirector::TwoWay"};
  char line[400];
  std::snprintf(line, sizeof line, "{\"%s\", %s, %s, %af, %af, %af, %af, %af, %d, %s, 0x%llxull},", r.name,
                modes[r.mode], r.autopilot ? "true" : "false", r.speed, r.distance, r.score, r.highSpeed, r.opposite,
                r.nearMisses, r.crashed ? "true" : "false", static_cast<unsigned long long>(r.positionsHash));
  return line;
}

TEST(RaceGolden, SeededRacesPlayOutExactlyAsRecorded) {
  for (const GoldenRace& golden : kGolden) {
    GoldenRace actual = race(golden);
    EXPECT_EQ(asSource(actual), asSource(golden))
        << "the seeded " << golden.name << " race changed; if that is meant, its golden line is now:\n    "
        << asSource(actual);
  }
}

}  // namespace
}  // namespace ot
