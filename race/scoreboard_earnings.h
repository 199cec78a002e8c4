#pragma once
#include <cstdint>

namespace ot {

// A race's statistics as the results screen reads them from the player tracker.
struct RaceStatistics {
  float score = 0;
  float distance = 0;  // km
  int nearMisses = 0;
  float highSpeed = 0;
  float opposite = 0;
};

// Cash paid per unit of each statistic.
struct MoneyMultipliers {
  int distance = 0;
  int nearMiss = 0;
  int overspeed = 0;
  int opposite = 0;
};

// The cash of one race, in single precision as the results screen shows it.
struct Earnings {
  float distance = 0;
  float nearMisses = 0;
  float overspeed = 0;
  float opposite = 0;
  float shownTotal = 0;  // ((D + N) + H) + O
  int32_t tempGold = 0;  // the shown total as an integer, the base of the double reward
  int32_t credit = 0;    // (D + N) + H: the opposite-direction cash is shown but not paid
};

Earnings earningsOf(const RaceStatistics& race, const MoneyMultipliers& pay);

// floor(value) as an integer, held inside the 32-bit range (forced statistics can be huge).
int32_t floorToInt(float value);

}  // namespace ot
