/*
 * Compares the game's own float trigonometry with the double functions of the standard library,
 * rounded to float. The first test draws many arguments from the ranges a race uses and demands
 * equality to the last bit; the second covers zeros, infinities, NaN and arguments outside the
 * domain.
 */
#include "platform/engine/exact_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace ot {
namespace {

// glibc's double functions are correctly rounded for these arguments, so rounding their
// result to float is the answer each float function must give.
float reference(double value) { return static_cast<float>(value); }

TEST(ExactMath, MatchesTheCorrectlyRoundedResultOverTheRaceRanges) {
  std::mt19937 draw(11);
  // The angles reach a little past a full turn (about 6.28) either way, and the small range covers
  // nearly straight driving.
  std::uniform_real_distribution<float> angle(-7, 7), small(-0.01f, 0.01f), unit(-1, 1), side(-100, 100);
  for (int i = 0; i < 200000; ++i) {
    for (float a : {angle(draw), small(draw)}) {
      ASSERT_EQ(exact::sin(a), reference(std::sin(double{a}))) << a;
      ASSERT_EQ(exact::cos(a), reference(std::cos(double{a}))) << a;
    }
    float y = side(draw), x = side(draw), u = unit(draw);
    ASSERT_EQ(exact::atan2(y, x), reference(std::atan2(double{y}, double{x}))) << y << " " << x;
    float nearlyStraight = small(draw);
    ASSERT_EQ(exact::atan2(nearlyStraight, 30.0f), reference(std::atan2(double{nearlyStraight}, 30.0)));
    ASSERT_EQ(exact::asin(u), reference(std::asin(double{u}))) << u;
  }
}

TEST(ExactMath, EdgesFollowTheStandardFunctions) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float y, x;
  };
  for (Case c :
       {Case{0.0f, 0.0f}, Case{-0.0f, 0.0f}, Case{0.0f, -0.0f}, Case{-0.0f, -0.0f}, Case{1, 0}, Case{-1, -0.0f},
        Case{inf, inf}, Case{inf, -inf}, Case{-inf, 3}, Case{2, -inf}, Case{-2, inf}, Case{1, -1}})
    EXPECT_EQ(exact::atan2(c.y, c.x), std::atan2(c.y, c.x)) << c.y << " " << c.x;
  EXPECT_TRUE(std::isnan(exact::atan2(std::nanf(""), 1)));
  EXPECT_TRUE(std::isnan(exact::sin(inf)));
  EXPECT_TRUE(std::isnan(exact::asin(1.5f)));
  EXPECT_EQ(exact::asin(1), std::numbers::pi_v<float> / 2);
  // The sign bit is read directly because -0.0f == 0.0f is true, so a lost sign would pass an
  // equality check.
  EXPECT_TRUE(std::signbit(exact::sin(-0.0f)));
  EXPECT_LE(std::fabs(exact::sin(1e30f)), 1.0f);
}

}  // namespace
}  // namespace ot
