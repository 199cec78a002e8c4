/*
 * Checks the results screen's number formatting and money arithmetic as plain functions, with no
 * engine or scene.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "race/scoreboard_earnings.h"
#include "race/scoreboard_text.h"
#include "save/cash.h"

namespace ot {
namespace {

// Ties count only when exact: 0.125 is one and gives 0.13, while 0.05f lies just above and gives
// 0.1. A result rounded to zero loses its minus sign.
TEST(ScoreboardText, FixedFormatsRoundTheExactValueHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {12.345f, 2, "12.35"}, {2.25, 1, "2.3"},    {0.125, 2, "0.13"}, {9.995, 2, "9.99"},  // 9.995 is below
      {999.5, 0, "1000"},    {0, 2, "0.00"},      {3.7f, 1, "3.7"},   {1725, 0, "1725"},
      {0.05f, 1, "0.1"},     {99.96, 1, "100.0"}, {-1.5, 0, "-2"},    {-0.4, 0, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.value;
}

TEST(ScoreboardText, GeneralFormatIsPlainBelowTenMillion) {
  EXPECT_EQ(generalText(3450), "3450");
  EXPECT_EQ(generalText(0), "0");
  EXPECT_EQ(generalText(9999998), "9999998");
  EXPECT_EQ(generalText(12345678), "1.234568E+07");
}

// Amounts lose their fractions before tempGold is summed: 1234 + 350 + 74 + 67 = 1725, whereas
// summing 1234.5 and 67.5 unrounded would give 1726.
TEST(ScoreboardEarnings, SumsInSinglePrecisionInTheStatedOrder) {
  const Earnings e = earningsOf({0, 12.345f, 7, 3.7f, 2.25f}, {100, 50, 20, 30});
  EXPECT_EQ(e.distance, 1234);
  EXPECT_EQ(e.nearMisses, 350);
  EXPECT_EQ(e.overspeed, 74);
  EXPECT_EQ(e.opposite, 67);
  EXPECT_EQ(e.tempGold, 1725);
  EXPECT_EQ(e.credit, 1658);
}

TEST(ScoreboardEarnings, ConversionsStayInsideTheIntegerRange) {
  EXPECT_EQ(floorToInt(1e30f), INT32_MAX);
  EXPECT_EQ(floorToInt(-1e30f), INT32_MIN);
  // Rounds downwards, not towards zero.
  EXPECT_EQ(floorToInt(-0.5f), -1);
  EXPECT_EQ(addCash(INT32_MAX, 5), INT32_MAX);
  EXPECT_EQ(addCash(100, 23), 123);
}

}  // namespace
}  // namespace ot
