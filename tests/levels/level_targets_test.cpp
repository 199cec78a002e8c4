/*
 * Checks the level rules as plain functions, with no engine or scene. A hand-written table of
 * expected requirements is turned into readings at, above and just below each threshold, and the
 * game's ladder must judge them the same way. Further tests cover level lookup, unlock keys and
 * label wording, and the last compares the level list's text with the labels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "race/level_targets.h"
#include "scenes/content/levels.h"

namespace ot {
namespace {

using S = LevelStat;

const std::vector<LevelTarget>& ladder() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid and
  // the tests share one table.
  static const std::vector<LevelTarget> game = raceLadder();
  return game;
}

// The targets as the level ladder states them, written out here on their own so a slip in
// the game's table shows up.
struct Expected {
  int level;
  // These must hold together; levels such as 11 and 17 have two.
  std::vector<LevelRequirement> needs;
};
// clang-format off
const std::vector<Expected> kExpected = {
    {1, {{S::SecondsAtSpeed, 15}}},  {2, {{S::Score, 300}}},      {3, {{S::Distance, 2}}},
    {4, {{S::NearMisses, 5}}},       {5, {{S::Speed, 118}}},      {6, {{S::Score, 800}}},
    {7, {{S::Distance, 5}}},         {8, {{S::NearMisses, 7}}},   {9, {{S::Speed, 130}}},
    {10, {{S::Score, 1000}}},        {11, {{S::Score, 2000}, {S::Distance, 7}}},
    {12, {{S::NearMisses, 10}}},     {13, {{S::Speed, 145}}},     {14, {{S::Score, 2500}}},
    {15, {{S::Distance, 9}}},        {16, {{S::NearMisses, 13}}}, {17, {{S::Speed, 155}, {S::Score, 1500}}},
    {18, {{S::NearMisses, 15}}},     {19, {{S::Distance, 10}}},   {20, {{S::Score, 3500}}},
    {21, {{S::Speed, 170}}},         {22, {{S::NearMisses, 20}}}, {23, {{S::Distance, 10}, {S::NearMisses, 25}}},
    {24, {{S::Score, 5000}}},        {25, {{S::Speed, 180}}},     {26, {{S::NearMisses, 25}}},
    {27, {{S::Distance, 15}}},       {28, {{S::Score, 6500}}},    {29, {{S::Speed, 190}}},
    {30, {{S::NearMisses, 16}, {S::Score, 7000}}},                {31, {{S::Distance, 18}}},
    {32, {{S::Score, 8000}}},        {33, {{S::NearMisses, 35}}}, {34, {{S::Speed, 200}}},
    {35, {{S::Distance, 20}}},       {36, {{S::NearMisses, 20}, {S::Score, 8000}}},
    {37, {{S::Speed, 220}}},         {38, {{S::Score, 10000}, {S::Distance, 15}}},
    {39, {{S::Score, 15000}}},       {40, {{S::Distance, 25}}},
};
// clang-format on

void set(LevelReadings& r, LevelStat stat, float value) {
  switch (stat) {
    case S::Speed: r.speed = value; break;
    case S::Distance: r.distance = value; break;
    case S::Score: r.score = value; break;
    // Readings hold near misses as an int, so a fractional value loses its fraction here.
    case S::NearMisses: r.nearMisses = static_cast<int>(value); break;
    case S::SecondsAtSpeed: r.secondsAtSpeed = value; break;
    case S::None: break;
  }
}

// The value just under a threshold: one near miss fewer, or the next float down.
float justBelow(const LevelRequirement& need) {
  // Five near misses become 4, while a speed of 118 becomes the closest float below it, about
  // 117.99999. That leaves no room for a threshold that is slightly too low.
  return need.stat == S::NearMisses ? need.atLeast - 1 : std::nextafter(need.atLeast, 0.0f);
}
// A count needs a whole step: the next float above 5 would be cut back to 5 when set stores it.
float justAbove(const LevelRequirement& need) {
  return need.stat == S::NearMisses ? need.atLeast + 1 : std::nextafter(need.atLeast, 1e9f);
}

// Stats the level does not list keep their default readings, so an extra requirement in the game's
// table shows up as a target that is not met. The pick argument is a plain function pointer, so a
// lambda passed here cannot capture anything.
LevelReadings allAt(const Expected& e, float (*pick)(const LevelRequirement&)) {
  LevelReadings r;
  for (const auto& need : e.needs) set(r, need.stat, pick(need));
  return r;
}

TEST(LevelTargets, EachConditionHoldsAtAndAboveItsThresholdsAndNotJustBelow) {
  // Without this a row missing from the expected table would only shorten the loop, and its level
  // would go untested.
  ASSERT_EQ(kExpected.size(), 40u);
  for (const Expected& e : kExpected) {
    const LevelTarget* target = levelTarget(ladder(), e.level);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(targetMet(*target, allAt(e, [](const LevelRequirement& n) { return n.atLeast; }))) << e.level;
    EXPECT_TRUE(targetMet(*target, allAt(e, justAbove))) << e.level;
    for (const auto& need : e.needs) {
      // Starts with each requirement exactly met and then lowers a single one. Level 17 is tried
      // with speed just under 155 and score 1500, then with speed 155 and score just under 1500,
      // so a target that accepted either condition alone would fail.
      LevelReadings oneShort = allAt(e, [](const LevelRequirement& n) { return n.atLeast; });
      set(oneShort, need.stat, justBelow(need));
      EXPECT_FALSE(targetMet(*target, oneShort)) << "level " << e.level << " passes below a threshold";
    }
    EXPECT_FALSE(targetMet(*target, LevelReadings{})) << e.level;
  }
}

TEST(LevelTargets, OnlyLevelsOneToFortyExist) {
  EXPECT_EQ(levelTarget(ladder(), 0), nullptr);
  EXPECT_EQ(levelTarget(ladder(), 41), nullptr);
  EXPECT_EQ(levelTarget(ladder(), -3), nullptr);
  EXPECT_NE(levelTarget(ladder(), 40), nullptr);
}

TEST(LevelTargets, UnlockKeysNameTheNextLevelAndTheLastLevelHasNone) {
  EXPECT_EQ(unlockKeyOf(ladder(), 1), "lvl2");
  EXPECT_EQ(unlockKeyOf(ladder(), 7), "lvl8");
  EXPECT_EQ(unlockKeyOf(ladder(), 39), "lvl40");
  // An empty key means there is nothing to unlock, both for the last level and for a number
  // outside the ladder.
  EXPECT_EQ(unlockKeyOf(ladder(), 40), "");
  EXPECT_EQ(unlockKeyOf(ladder(), 0), "");
}

TEST(LevelTargets, LabelsCarryTheRemainingCountAsWritten) {
  struct Case {
    int level;
    int nearMisses;
    const char* text;
  };
  // The count shown is the requirement minus the near misses so far. Levels 4 and 18 let it go
  // negative, as in 5 - 7 = -2, while 23, 26, 30 and 36 stop at 0. The missing space in level 18
  // and the capitals in level 33 are part of the expected text.
  const Case cases[] = {
      {18, 3, "TARGET : Achieve 12close calls"},
      {18, 17, "TARGET : Achieve -2close calls"},
      {4, 7, "TARGET : Achieve -2 close calls"},
      {33, 1, "TARGET : Achieve 34 Close Calls"},
      {23, 4, "TARGET : Run for 10KMs and achieve 21 close calls"},
      {23, 30, "TARGET : Run for 10KMs and achieve 0 close calls"},
      {26, 26, "TARGET : Achieve 0 close calls"},
      {30, 10, "TARGET : Achieve 6 close calls and 7000 points"},
      {30, 99, "TARGET : Achieve 0 close calls and 7000 points"},
      {36, 5, "TARGET : Achieve 8000 points and 15 close calls"},
      {36, 40, "TARGET : Achieve 8000 points and 0 close calls"},
      {3, 0, "TARGET : Run for 2.0 KMs"},
      {17, 0, "TARGET : Reach 155 speed and achieve 1500 points"},
      {38, 0, "TARGET : Run for 15 KMs and achieve 10000 points"},
      {40, 0, "TARGET : Run for 25 KMs"},
  };
  for (const Case& c : cases) {
    LevelReadings r;
    r.nearMisses = c.nearMisses;
    // The lookup result is used without a null check, so a case added above must name a level from
    // 1 to 40.
    EXPECT_EQ(labelTextOf(*levelTarget(ladder(), c.level), r), c.text) << c.level;
  }
}

TEST(LevelTargets, LevelOneShowsTheWholeSecondsLeft) {
  const LevelTarget& one = *levelTarget(ladder(), 1);
  LevelReadings r;
  EXPECT_EQ(labelTextOf(one, r), "TARGET : Maintain 100 speed for 15 secs");
  r.secondsAtSpeed = 0.01f;
  // The 14.99 seconds left are cut to 14, so the label drops by one as soon as any time is
  // counted.
  EXPECT_EQ(labelTextOf(one, r), "TARGET : Maintain 100 speed for 14 secs");
  r.secondsAtSpeed = 14.99f;
  EXPECT_EQ(labelTextOf(one, r), "TARGET : Maintain 100 speed for 0 secs");
  r.secondsAtSpeed = 16.5f;  // truncated toward zero, not floored
  // 15 - 16.5 is -1.5, which truncates to -1; flooring would give -2.
  EXPECT_EQ(labelTextOf(one, r), "TARGET : Maintain 100 speed for -1 secs");
}

// The level list's text is what the race's label reads before the race starts, but where
// the game's own label runs the count into its words.
TEST(LevelTargets, MenuTextIsTheLabelAtTheStartOfTheRace) {
  ASSERT_EQ(levels().size(), 40u);
  for (size_t i = 0; i < levels().size(); ++i) {
    const Level& level = levels()[i];
    // Default readings stand for a race that has not begun, so the full requirement appears as the
    // remaining count.
    const std::string label = labelTextOf(level.race, LevelReadings{});
    // The index starts at 0 and levels at 1. Level 18 is the one place where the two texts differ,
    // so each is checked against its own wording.
    if (i + 1 == 18) {
      EXPECT_EQ(level.menuText, "TARGET : Achieve 15 close calls");
      EXPECT_EQ(label, "TARGET : Achieve 15close calls");
    } else {
      EXPECT_EQ(label, level.menuText) << "level " << i + 1;
    }
  }
}

}  // namespace
}  // namespace ot
