#include "race/level_targets.h"

#include <algorithm>
#include <cmath>

#include "platform/definitions/save_keys.h"

namespace ot {

namespace {

constexpr LevelRequirement speed(float v) { return {LevelStat::Speed, v}; }
constexpr LevelRequirement km(float d) { return {LevelStat::Distance, d}; }
constexpr LevelRequirement points(float s) { return {LevelStat::Score, s}; }
constexpr LevelRequirement calls(int n) { return {LevelStat::NearMisses, static_cast<float>(n)}; }

constexpr LevelTarget fixedText(std::string_view text, LevelRequirement first, LevelRequirement second = {}) {
  return {text, ShownNumber::None, 0, {}, {first, second}};
}

constexpr LevelTarget callsText(std::string_view before, ShownNumber shown, int target, std::string_view after,
                                LevelRequirement other = {}) {
  return {before, shown, target, after, {calls(target), other}};
}

constexpr ShownNumber kLeft = ShownNumber::CallsLeft;
constexpr ShownNumber kLeftNotBelowZero = ShownNumber::CallsLeftNotBelowZero;

// Level i is row i − 1. The texts are the in-race labels, letter for letter.
constexpr std::array<LevelTarget, kLevelCount> kLadder{{
    {"TARGET : Maintain 100 speed for ", ShownNumber::SecondsLeft, 15, " secs",
     {LevelRequirement{LevelStat::SecondsAtSpeed, 15}, {}}, 100},
    fixedText("TARGET : Achieve 300 points", points(300)),
    fixedText("TARGET : Run for 2.0 KMs", km(2)),
    callsText("TARGET : Achieve ", kLeft, 5, " close calls"),
    fixedText("TARGET : Reach 118 speed", speed(118)),
    fixedText("TARGET : Achieve 800 points", points(800)),
    fixedText("TARGET : Run for 5.0 KMs", km(5)),
    callsText("TARGET : Achieve ", kLeft, 7, " close calls"),
    fixedText("TARGET : Reach 130 speed", speed(130)),
    fixedText("TARGET : Achieve 1000 points", points(1000)),
    fixedText("TARGET : Run for 7 KMs and achieve 2000 points", points(2000), km(7)),
    callsText("TARGET : Achieve ", kLeft, 10, " close calls"),
    fixedText("TARGET : Reach 145 speed", speed(145)),
    fixedText("TARGET : Achieve 2500 points", points(2500)),
    fixedText("TARGET : Run for 9 KMs", km(9)),
    callsText("TARGET : Achieve ", kLeft, 13, " close calls"),
    fixedText("TARGET : Reach 155 speed and achieve 1500 points", speed(155), points(1500)),
    callsText("TARGET : Achieve ", kLeft, 15, "close calls"),
    fixedText("TARGET : Run for 10 KMs", km(10)),
    fixedText("TARGET : Achieve 3500 points", points(3500)),
    fixedText("TARGET : Reach 170 speed", speed(170)),
    callsText("TARGET : Achieve ", kLeft, 20, " close calls"),
    callsText("TARGET : Run for 10KMs and achieve ", kLeftNotBelowZero, 25, " close calls", km(10)),
    fixedText("TARGET : Achieve 5000 points", points(5000)),
    fixedText("TARGET : Reach 180 speed", speed(180)),
    callsText("TARGET : Achieve ", kLeftNotBelowZero, 25, " close calls"),
    fixedText("TARGET : Run for 15 KMs", km(15)),
    fixedText("TARGET : Achieve 6500 points", points(6500)),
    fixedText("TARGET : Reach 190 speed", speed(190)),
    callsText("TARGET : Achieve ", kLeftNotBelowZero, 16, " close calls and 7000 points", points(7000)),
    fixedText("TARGET : Run for 18 KMs", km(18)),
    fixedText("TARGET : Achieve 8000 points", points(8000)),
    callsText("TARGET : Achieve ", kLeft, 35, " Close Calls"),
    fixedText("TARGET : Reach 200 speed", speed(200)),
    fixedText("TARGET : Run for 20 KMs", km(20)),
    callsText("TARGET : Achieve 8000 points and ", kLeftNotBelowZero, 20, " close calls", points(8000)),
    fixedText("TARGET : Reach 220 speed", speed(220)),
    fixedText("TARGET : Run for 15 KMs and achieve 10000 points", points(10000), km(15)),
    fixedText("TARGET : Achieve 15000 points", points(15000)),
    fixedText("TARGET : Run for 25 KMs", km(25)),
}};

bool holds(const LevelRequirement& r, const LevelReadings& in) {
  switch (r.stat) {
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

const LevelTarget* levelTarget(int levelNumber) {
  if (levelNumber < 1 || levelNumber > kLevelCount) return nullptr;
  return &kLadder[static_cast<size_t>(levelNumber - 1)];
}

long long shownNumberOf(const LevelTarget& target, const LevelReadings& in) {
  // 64-bit so a forced, absurd near-miss count cannot overflow the difference.
  const long long callsLeft = static_cast<long long>(target.countFrom) - in.nearMisses;
  switch (target.shown) {
    case ShownNumber::None: return 0;
    case ShownNumber::SecondsLeft:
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

std::string unlockKeyOf(int levelNumber) {
  if (levelNumber < 1 || levelNumber >= kLevelCount) return {};
  return keys::levelUnlocked(levelNumber + 1);
}

}  // namespace ot
