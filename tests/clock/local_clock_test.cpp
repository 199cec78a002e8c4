/*
 * Tests a clock that stores a local time and moves only when told to. advance plays the part of
 * passing frames and goes forward only, while moveBy jumps in either direction; both feed the same
 * time, including its fraction of a second. The results are compared as whole-second dates or as
 * serial seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/local_clock.h"

namespace ot {
namespace {

constexpr double hour = 3600.0;
const LocalDateTime start{2026, 12, 23, 9, 0, 0};

TEST(LocalClock, EverySixtyFramesMakeOneMoreSecond) {
  LocalClock clock(start);
  EXPECT_EQ(clock.now(), start);
  const int64_t startSerial = toSerialSeconds(start);
  for (int second = 1; second <= 3600; ++second) {
    // After 59 frames the second must not have changed, and the 60th must complete it. As 1/60 has
    // no exact double, this repeats for 3600 seconds, or 216,000 steps, to expose rounding drift.
    for (int frame = 0; frame < 59; ++frame) clock.advance(1.0 / 60.0);
    ASSERT_EQ(toSerialSeconds(clock.now()), startSerial + second - 1) << second;
    clock.advance(1.0 / 60.0);
    ASSERT_EQ(toSerialSeconds(clock.now()), startSerial + second) << second;
  }
}

TEST(LocalClock, KeepsFractionsBetweenSteps) {
  LocalClock clock(start);
  clock.advance(0.6);
  EXPECT_EQ(clock.now(), start);
  // 0.6 + 0.6 = 1.2, so one second shows only if moveBy keeps the fraction advance left behind.
  clock.moveBy(0.6);
  EXPECT_EQ(clock.now(), (LocalDateTime{2026, 12, 23, 9, 0, 1}));
}

TEST(LocalClock, AdvanceNeverRunsBackward) {
  LocalClock clock(start);
  clock.advance(-5.0);
  clock.advance(std::nan(""));
  EXPECT_EQ(clock.now(), start);
}

TEST(LocalClock, MovesEitherWayAcrossDayAndYearEnds) {
  LocalClock clock(start);
  clock.moveBy(30 * hour);
  EXPECT_EQ(clock.now(), (LocalDateTime{2026, 12, 24, 15, 0, 0}));
  clock.moveBy(-1 * hour);
  EXPECT_EQ(clock.now(), (LocalDateTime{2026, 12, 24, 14, 0, 0}));
  clock.moveBy(8 * 24 * hour);
  EXPECT_EQ(clock.now(), (LocalDateTime{2027, 1, 1, 14, 0, 0}));
  // 14.5 hours back from 14:00 on 1 January is 23:30 the day before, in the old year.
  clock.moveBy(-14.5 * hour);
  EXPECT_EQ(clock.now(), (LocalDateTime{2026, 12, 31, 23, 30, 0}));
}

TEST(LocalClock, StaysWithinStampableDates) {
  const LocalDateTime first{1, 1, 1, 0, 0, 0};
  LocalClock clock(first);
  clock.moveBy(-10.0);
  EXPECT_EQ(clock.now(), first);
  // The 10 seconds cut off at the limit are not owed: five seconds forward land on second 5.
  clock.moveBy(5.0);
  EXPECT_EQ(clock.now(), (LocalDateTime{1, 1, 1, 0, 0, 5}));
  clock.moveBy(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(clock.now(), (LocalDateTime{1, 1, 1, 0, 0, 5}));
  // Far beyond what a 64-bit integer holds, so the limit has to apply before any conversion to
  // whole seconds.
  clock.moveBy(1e300);
  EXPECT_EQ(clock.now(), (LocalDateTime{9999, 12, 31, 23, 59, 59}));
  clock.advance(std::numeric_limits<double>::infinity());
  EXPECT_EQ(clock.now(), (LocalDateTime{9999, 12, 31, 23, 59, 59}));
  clock.moveBy(-1.0);
  EXPECT_EQ(clock.now(), (LocalDateTime{9999, 12, 31, 23, 59, 58}));
}

TEST(LocalClock, StampWrittenThenReadLaterGivesTheElapsedSpan) {
  for (Culture culture : {Culture::EnUS, Culture::EnGB, Culture::DeDE, Culture::Invariant}) {
    LocalClock clock(start);
    // The quarter second is absent from the stamp but must not shift the span, which stays exactly
    // 30 * 3600 = 108000.
    clock.advance(0.25);
    const std::string stamp = formatGeneral(clock.now(), culture);
    clock.moveBy(30 * hour);
    const auto written = parseGeneral(stamp, culture);
    ASSERT_TRUE(written.has_value()) << stamp;
    EXPECT_EQ(toSerialSeconds(clock.now()) - toSerialSeconds(*written), 30 * 3600) << stamp;
  }
}

TEST(LocalClock, SystemNowIsAValidLocalTime) { EXPECT_TRUE(isValid(LocalClock::systemNow())); }

}  // namespace
}  // namespace ot
