#include "daily/daily_road.h"

#include <array>

#include "platform/engine/random.h"

namespace ot::daily {

namespace {

// The levels scene's environments (6 to 8) pick their roadside at random and race a level
// target: the daily run keeps to the roads that are theirs alone.
constexpr std::array<int, 7> kDailyEnvironments{1, 2, 3, 4, 5, 9, 10};
constexpr uint64_t kSalt = 0x4F56455254414B45ull;  // "OVERTAKE"

}  // namespace

DailyRoad dailyRoad(int year, int month, int day) {
  int date = dateNumber({year, month, day, 0, 0, 0});
  // The seeded generator mixes its seed, so neighbouring dates give unrelated roads.
  uint64_t hash = Random(static_cast<uint64_t>(static_cast<uint32_t>(date)) ^ kSalt).next();
  DailyRoad road;
  road.day = date;
  road.environment = kDailyEnvironments[hash % kDailyEnvironments.size()];
  road.mode = static_cast<int>((hash >> 16) % 3);
  road.seed = static_cast<uint32_t>(hash >> 32);
  return road;
}

}  // namespace ot::daily
