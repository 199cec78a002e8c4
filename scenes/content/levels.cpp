/*
 * Holds the career's level table, each row pairing a menu text with the target the race judges.
 * Small constexpr helpers build the rows: speed, km, points and calls make single requirements,
 * while fixed and counting wrap them into whole levels. The first row is written out by hand
 * because it shows seconds left and fills one more field than the helpers set. The table is built
 * at compile time; levels() lends it out as a view and raceLadder() copies just the race half of
 * each row.
 */
#include "scenes/content/levels.h"

#include <array>

#include "menu/menu_script.h"

namespace ot {
namespace {

// These four helpers tie a number to the statistic it is compared with, so a row reads like its
// text.
constexpr LevelRequirement speed(float v) { return {LevelStat::Speed, v}; }
// Distances are in kilometres: "Run for 2.0 KMs" goes with km(2).
constexpr LevelRequirement km(float d) { return {LevelStat::Distance, d}; }
constexpr LevelRequirement points(float s) { return {LevelStat::Score, s}; }
// The cast is needed because braces refuse to narrow an int parameter to the float the requirement
// stores.
constexpr LevelRequirement calls(int n) { return {LevelStat::NearMisses, static_cast<float>(n)}; }

// A level whose race label never changes: the menu shows the same text.
constexpr Level fixed(std::string_view text, LevelRequirement first, LevelRequirement second = {}) {
  // The whole sentence goes into the first text piece, so no number is shown, the count is 0 and
  // the closing piece stays empty. A level with one goal leaves the second requirement at its
  // default; "Run for 7 KMs and achieve 2000 points" fills both.
  return {text, {text, ShownNumber::None, 0, {}, {first, second}}};
}

// A level whose race label counts the close calls still to go between two text pieces.
constexpr Level counting(std::string_view menuText, std::string_view before, ShownNumber shown, int target,
                         std::string_view after, LevelRequirement other = {}) {
  // One target feeds both the number in the label and the close-call requirement, so the two
  // cannot drift apart: a target of 5 gives a shown count of 5 and calls(5). Only the menu text
  // repeats the number by hand, so change it together with the target.
  return {menuText, {before, shown, target, after, {calls(target), other}}};
}

// Short names keep the rows below on one or two lines.
constexpr ShownNumber kLeft = ShownNumber::CallsLeft;
// Each counting row that also has a distance or score goal uses this form, as with 25 close calls
// plus 10 km.
constexpr ShownNumber kLeftNotBelowZero = ShownNumber::CallsLeftNotBelowZero;

// The texts are the game's own, letter for letter.
constexpr auto kLevels = std::to_array<Level>({
    {"TARGET : Maintain 100 speed for 15 secs",
     {"TARGET : Maintain 100 speed for ",
      ShownNumber::SecondsLeft,
      15,
      " secs",
      {LevelRequirement{LevelStat::SecondsAtSpeed, 15}, {}},
      100}},
    fixed("TARGET : Achieve 300 points", points(300)),
    fixed("TARGET : Run for 2.0 KMs", km(2)),
    counting("TARGET : Achieve 5 close calls", "TARGET : Achieve ", kLeft, 5, " close calls"),
    fixed("TARGET : Reach 118 speed", speed(118)),
    fixed("TARGET : Achieve 800 points", points(800)),
    fixed("TARGET : Run for 5.0 KMs", km(5)),
    counting("TARGET : Achieve 7 close calls", "TARGET : Achieve ", kLeft, 7, " close calls"),
    fixed("TARGET : Reach 130 speed", speed(130)),
    fixed("TARGET : Achieve 1000 points", points(1000)),
    fixed("TARGET : Run for 7 KMs and achieve 2000 points", points(2000), km(7)),
    counting("TARGET : Achieve 10 close calls", "TARGET : Achieve ", kLeft, 10, " close calls"),
    fixed("TARGET : Reach 145 speed", speed(145)),
    fixed("TARGET : Achieve 2500 points", points(2500)),
    fixed("TARGET : Run for 9 KMs", km(9)),
    counting("TARGET : Achieve 13 close calls", "TARGET : Achieve ", kLeft, 13, " close calls"),
    fixed("TARGET : Reach 155 speed and achieve 1500 points", speed(155), points(1500)),
    // The race label runs the count into "close calls"; the menu text keeps the space.
    counting("TARGET : Achieve 15 close calls", "TARGET : Achieve ", kLeft, 15, "close calls"),
    fixed("TARGET : Run for 10 KMs", km(10)),
    fixed("TARGET : Achieve 3500 points", points(3500)),
    fixed("TARGET : Reach 170 speed", speed(170)),
    counting("TARGET : Achieve 20 close calls", "TARGET : Achieve ", kLeft, 20, " close calls"),
    counting("TARGET : Run for 10KMs and achieve 25 close calls", "TARGET : Run for 10KMs and achieve ",
             kLeftNotBelowZero, 25, " close calls", km(10)),
    fixed("TARGET : Achieve 5000 points", points(5000)),
    fixed("TARGET : Reach 180 speed", speed(180)),
    counting("TARGET : Achieve 25 close calls", "TARGET : Achieve ", kLeftNotBelowZero, 25, " close calls"),
    fixed("TARGET : Run for 15 KMs", km(15)),
    fixed("TARGET : Achieve 6500 points", points(6500)),
    fixed("TARGET : Reach 190 speed", speed(190)),
    counting("TARGET : Achieve 16 close calls and 7000 points", "TARGET : Achieve ", kLeftNotBelowZero, 16,
             " close calls and 7000 points", points(7000)),
    fixed("TARGET : Run for 18 KMs", km(18)),
    fixed("TARGET : Achieve 8000 points", points(8000)),
    counting("TARGET : Achieve 35 Close Calls", "TARGET : Achieve ", kLeft, 35, " Close Calls"),
    fixed("TARGET : Reach 200 speed", speed(200)),
    fixed("TARGET : Run for 20 KMs", km(20)),
    counting("TARGET : Achieve 8000 points and 20 close calls", "TARGET : Achieve 8000 points and ", kLeftNotBelowZero,
             20, " close calls", points(8000)),
    fixed("TARGET : Reach 220 speed", speed(220)),
    fixed("TARGET : Run for 15 KMs and achieve 10000 points", points(10000), km(15)),
    fixed("TARGET : Achieve 15000 points", points(15000)),
    fixed("TARGET : Run for 25 KMs", km(25)),
});
// Adding or removing a row without changing the menu's count stops the build, so the two lists
// cannot get out of step.
static_assert(kLevels.size() == MenuScript::kLevelCount, "one row per entry of the menu's level list");

}  // namespace

// The view points into a constant with static lifetime, so callers may keep it.
std::span<const Level> levels() { return kLevels; }

// Returns a fresh vector on each call, so the caller can change its ladder without touching the
// table. Row order is kept, since a level is known by its position alone.
std::vector<LevelTarget> raceLadder() {
  std::vector<LevelTarget> ladder;
  ladder.reserve(kLevels.size());
  for (const Level& level : kLevels) ladder.push_back(level.race);
  return ladder;
}

}  // namespace ot
