#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ot {

// The race statistics a level target looks at.
enum class LevelStat { None, Speed, Distance, Score, NearMisses, SecondsAtSpeed };

// What number, if any, stands between the two text pieces of a target label.
enum class ShownNumber {
  None,
  SecondsLeft,            // countFrom − seconds counted, truncated toward zero
  CallsLeft,              // countFrom − near misses; may go below zero
  CallsLeftNotBelowZero,  // max(0, countFrom − near misses)
};

struct LevelRequirement {
  LevelStat stat = LevelStat::None;
  float atLeast = 0;  // near misses compare as integers
};

// What the race makes of one level: the label pieces and the target.
struct LevelTarget {
  std::string_view textBefore;
  ShownNumber shown = ShownNumber::None;
  int countFrom = 0;
  std::string_view textAfter;
  std::array<LevelRequirement, 2> requirements;
  float timedAtSpeed = 0;  // SecondsAtSpeed targets count time while the speed is at least this
};

// The values a target is judged on in one frame.
struct LevelReadings {
  float speed = 0;
  float distance = 0;
  float score = 0;
  int nearMisses = 0;
  float secondsAtSpeed = 0;
};

// Level n of the ladder (row n − 1); null for a number outside it.
const LevelTarget* levelTarget(std::span<const LevelTarget> ladder, int levelNumber);

// The number between the label pieces (0 when the target shows none).
long long shownNumberOf(const LevelTarget& target, const LevelReadings& readings);
std::string labelTextOf(const LevelTarget& target, const LevelReadings& readings);
// Every requirement holds (≥) on the same readings.
bool targetMet(const LevelTarget& target, const LevelReadings& readings);
// The key written when level n of the ladder is complete; empty for its last level.
std::string unlockKeyOf(std::span<const LevelTarget> ladder, int levelNumber);

}  // namespace ot
