/*
 * Pins down the road that a calendar date gives, first as a pure function and then in a running
 * race. A table of fixed dates guards the exact results, a sweep over a year guards their range
 * and spread, and the last test checks that the opening traffic depends on the date and not on the
 * engine's seed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "daily/daily_road.h"
#include "daily_race.h"
#include "platform/racing/traffic_car.h"
#include "platform/racing/traffic_manager.h"

namespace ot {
namespace {

// The road's values stand in the order day, environment, mode, seed. Its day is the date as one
// number: 24 December 2026 is 2026 * 10000 + 12 * 100 + 24 = 20261224.
struct GoldenDay {
  int year, month, day;
  daily::DailyRoad road;
};

// Every player on these dates races exactly these roads, on every build and for ever: a line
// that changes here has changed every player's daily run.
constexpr GoldenDay kGolden[] = {
    {2000, 1, 1, {20000101, 5, 0, 414940385u}},    {2026, 1, 1, {20260101, 1, 2, 2888316865u}},
    {2026, 2, 28, {20260228, 1, 0, 162638519u}},   {2026, 12, 24, {20261224, 9, 1, 4032842448u}},
    {2026, 12, 25, {20261225, 1, 0, 2402332501u}}, {2027, 1, 1, {20270101, 9, 1, 2099508213u}},
    {2028, 2, 29, {20280229, 5, 1, 1369051653u}},  {2030, 7, 15, {20300715, 9, 2, 3234273746u}},
    {2099, 12, 31, {20991231, 4, 0, 600179373u}},
};

// Writes a day in the syntax of the table above, so a failed comparison shows both rows in
// readable form and the differing number stands out.
std::string asSource(const GoldenDay& g) {
  char line[160];
  std::snprintf(line, sizeof line, "{%d, %d, %d, {%d, %d, %d, %uu}},", g.year, g.month, g.day, g.road.day,
                g.road.environment, g.road.mode, g.road.seed);
  return line;
}

TEST(DailyRoad, DatesGiveTheirRoadsForEver) {
  for (const GoldenDay& golden : kGolden) {
    // The date is copied from the golden row, so only the computed road can make the two texts
    // differ.
    GoldenDay actual{golden.year, golden.month, golden.day, daily::dailyRoad(golden.year, golden.month, golden.day)};
    EXPECT_EQ(asSource(actual), asSource(golden)) << "the daily road of this date changed";
  }
}

TEST(DailyRoad, EveryDayOfAYearIsARaceOnARoadWithItsOwnScene) {
  // Environments are numbered from 1 to 10, so the vector has 11 places and index 0 stays unused.
  std::vector<int> modes(3), environments(11);
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 28; ++day) {
      daily::DailyRoad road = daily::dailyRoad(2027, month, day);
      // These are ASSERTs because the values index the vectors below; a value out of range has to
      // end the test before it is used.
      ASSERT_GE(road.mode, 0);
      ASSERT_LE(road.mode, 2);
      ASSERT_TRUE(road.environment >= 1 && road.environment <= 10);
      EXPECT_TRUE(road.environment < 6 || road.environment > 8) << "the levels scene is no daily road";
      ++modes[static_cast<size_t>(road.mode)];
      ++environments[static_cast<size_t>(road.environment)];
    }
  // Days 1 to 28 of twelve months make 336 races. An even split would give 112 for each of the
  // three modes and 48 for each of the seven environments, so 60 and 25 allow for chance but not
  // for a strong bias.
  for (int count : modes) EXPECT_GT(count, 60);
  for (int environment : {1, 2, 3, 4, 5, 9, 10}) EXPECT_GT(environments[static_cast<size_t>(environment)], 25);
}

// The first ten traffic cars of the day, whatever else the process drew before.
std::vector<std::pair<int, long>> openingOfTheDay(uint64_t engineSeed) {
  // Starts the day's race and notes the lane and the distance along the road, in rounded
  // hundredths, of up to ten cars. Whole numbers make the lists comparable with plain equality.
  test::DailyRace race(engineSeed);
  race.start();
  std::vector<std::pair<int, long>> opening;
  const auto& cars = race.traffic()->cars();
  for (size_t i = 0; i < 10 && i < cars.size(); ++i)
    opening.emplace_back(cars[i]->lane, std::lround(cars[i]->transform().position().z * 100));
  return opening;
}

TEST(DailyRoad, TheSameDateGivesTheSameTrafficOnEveryRun) {
  std::vector<std::pair<int, long>> first = openingOfTheDay(1);
  // Without this check, empty lists from a race with no traffic would count as equal.
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(openingOfTheDay(1), first);
  EXPECT_EQ(openingOfTheDay(99), first) << "the daily traffic must not depend on the process's own seed";
}

}  // namespace
}  // namespace ot
