/*
 * Judges a row of the level ladder against one frame's readings: which number to show, whether the
 * target is met and which level opens next. The functions keep no state, so LevelManager can call
 * them every frame.
 */
#include "race/level_targets.h"

#include <algorithm>
#include <cmath>

#include "platform/definitions/save_keys.h"

namespace ot {

namespace {

bool holds(const LevelRequirement& r, const LevelReadings& in) {
  switch (r.stat) {
    // An unused requirement slot counts as fulfilled, so a level with a single condition is
    // decided by the other slot.
    case LevelStat::None: return true;
    case LevelStat::Speed: return in.speed >= r.atLeast;
    case LevelStat::Distance: return in.distance >= r.atLeast;
    case LevelStat::Score: return in.score >= r.atLeast;
    case LevelStat::NearMisses: return in.nearMisses >= static_cast<int>(r.atLeast);
    case LevelStat::SecondsAtSpeed: return in.secondsAtSpeed >= r.atLeast;
  }
  return false;
}

}  // namespace

const LevelTarget* levelTarget(std::span<const LevelTarget> ladder, int levelNumber) {
  // The test below 1 comes first, so a negative number is not cast to an unsigned size.
  if (levelNumber < 1 || static_cast<size_t>(levelNumber) > ladder.size()) return nullptr;
  return &ladder[static_cast<size_t>(levelNumber - 1)];
}

long long shownNumberOf(const LevelTarget& target, const LevelReadings& in) {
  // 64-bit so a forced, absurd near-miss count cannot overflow the difference.
  const long long callsLeft = static_cast<long long>(target.countFrom) - in.nearMisses;
  switch (target.shown) {
    case ShownNumber::None: return 0;
    case ShownNumber::SecondsLeft:
      // Truncation drops the fraction: 15 - 0.2 = 14.8 shows 14, and 15 - 15.5 = -0.5 shows 0.
      return static_cast<long long>(std::trunc(static_cast<float>(target.countFrom) - in.secondsAtSpeed));
    case ShownNumber::CallsLeft: return callsLeft;
    case ShownNumber::CallsLeftNotBelowZero: return std::max(0LL, callsLeft);
  }
  return 0;
}

std::string labelTextOf(const LevelTarget& target, const LevelReadings& in) {
  std::string text(target.textBefore);
  if (target.shown != ShownNumber::None) text += std::to_string(shownNumberOf(target, in));
  text += target.textAfter;
  return text;
}

bool targetMet(const LevelTarget& target, const LevelReadings& in) {
  return std::all_of(target.requirements.begin(), target.requirements.end(),
                     [&](const LevelRequirement& r) { return holds(r, in); });
}

std::string unlockKeyOf(std::span<const LevelTarget> ladder, int levelNumber) {
  // The last level is refused here too: in a ladder of 10, level 9 yields the key for level 10,
  // and level 10 yields an empty string.
  if (levelNumber < 1 || static_cast<size_t>(levelNumber) >= ladder.size()) return {};
  return keys::levelUnlocked(levelNumber + 1);
}

}  // namespace ot
