/*
 * Works out a race's cash in single precision. Fractional products are floored one by one before
 * they are added, so 2.25 km at 30 per km gives 67, and floorToInt then brings the sums into 32
 * bits.
 */
#include "race/scoreboard_earnings.h"

#include <cmath>
#include <limits>

namespace ot {

namespace {
constexpr int64_t kMaxCash = std::numeric_limits<int32_t>::max();
constexpr int64_t kMinCash = std::numeric_limits<int32_t>::min();
}  // namespace

int32_t floorToInt(float value) {
  if (std::isnan(value)) return 0;
  const float floored = std::floor(value);
  // As a float the upper limit rounds up to 2147483648, which no int32_t can hold, so equality
  // must be caught here too, before the cast.
  if (floored >= static_cast<float>(kMaxCash)) return static_cast<int32_t>(kMaxCash);
  if (floored <= static_cast<float>(kMinCash)) return static_cast<int32_t>(kMinCash);
  return static_cast<int32_t>(floored);
}

Earnings earningsOf(const RaceStatistics& race, const MoneyMultipliers& pay) {
  Earnings e;
  e.distance = std::floor(race.distance * static_cast<float>(pay.distance));
  // An integer product first; 64-bit so a forced count cannot overflow it.
  e.nearMisses = static_cast<float>(static_cast<int64_t>(race.nearMisses) * pay.nearMiss);
  e.overspeed = std::floor(race.highSpeed * static_cast<float>(pay.overspeed));
  e.opposite = std::floor(race.opposite * static_cast<float>(pay.opposite));
  const float paid = (e.distance + e.nearMisses) + e.overspeed;
  e.shownTotal = paid + e.opposite;
  e.tempGold = floorToInt(e.shownTotal);
  e.credit = floorToInt(paid);
  return e;
}

}  // namespace ot
