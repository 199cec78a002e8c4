#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "racing/race_rig.h"

namespace ot {
namespace {

// The first ten traffic cars as a seed places them: each car's lane and its gap to the car
// placed before it (the first: to the player), to the centimetre.
using Opening = std::vector<std::pair<int, long>>;

Opening openingOf(uint64_t seed) {
  test::RaceFixture f({.trafficCars = 10}, seed);
  f.frames(2);
  Opening opening;
  float previous = f.race.car()->transform().position().z;
  for (const TrafficCar* car : f.race.traffic->cars()) {
    float z = car->transform().position().z;
    opening.emplace_back(car->lane, std::lround((z - previous) * 100));
    previous = z;
  }
  return opening;
}

// How many cars of one opening reappear, same lane and same gap, anywhere in the other: a
// seed that only shifts another seed's draws shares most of its cars.
size_t sharedCars(const Opening& a, const Opening& b) {
  size_t shared = 0;
  for (const auto& car : a) shared += std::find(b.begin(), b.end(), car) != b.end();
  return shared;
}

TEST(TrafficSeeds, NeighbouringSeedsGiveUnrelatedTrafficAndEachSeedOneRace) {
  for (uint64_t first : {1ull, 7ull, 1000ull}) {
    std::vector<Opening> openings;
    for (uint64_t seed = first; seed < first + 4; ++seed) openings.push_back(openingOf(seed));
    ASSERT_EQ(openings[0].size(), 10u);
    for (size_t a = 0; a < openings.size(); ++a)
      for (size_t b = a + 1; b < openings.size(); ++b)
        EXPECT_EQ(sharedCars(openings[a], openings[b]), 0u) << "seeds " << first + a << " and " << first + b;
    EXPECT_EQ(openingOf(first), openings[0]) << "seed " << first << " twice";
  }
}

TEST(TrafficSeeds, ShiftedDrawsOfOneSeedAreNotAnotherSeed) {
  Random one(1);
  one.next();
  Random two(2);
  EXPECT_NE(one.next(), two.next());
}

}  // namespace
}  // namespace ot
