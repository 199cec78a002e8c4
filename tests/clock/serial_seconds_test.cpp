/*
 * Checks the conversion between calendar dates and a count of seconds starting at 1 January of
 * year 1. Known spans are tested in both directions, by subtracting two serials and by adding the
 * span to the first. A walk over the whole calendar then compares each date with a successor
 * worked out separately. The last tests cover fields and serials outside the normal range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/date_stamp.h"

namespace ot {
namespace {

constexpr int64_t hour = 3600;
constexpr int64_t day = 24 * hour;

TEST(SerialSeconds, CountsFromTheFirstDayOfYearOne) {
  EXPECT_EQ(toSerialSeconds({1, 1, 1, 0, 0, 0}), 0);
  // The Unix epoch: 719162 days after the start, times 86400.
  EXPECT_EQ(toSerialSeconds({1970, 1, 1, 0, 0, 0}), 62135596800);
  EXPECT_EQ(toSerialSeconds({9999, 12, 31, 23, 59, 59}), latestSerialSeconds);
}

struct SpanCase {
  LocalDateTime from;
  LocalDateTime to;
  int64_t seconds;
};

TEST(SerialSeconds, SpansAcrossDayMonthAndYearEnds) {
  // The February rows cover the leap rules: 28 February to 1 March is two days in 2028 and 2000,
  // but one in 2026 and 2100.
  const std::vector<SpanCase> spans{
      {{2026, 12, 23, 9, 0, 0}, {2026, 12, 24, 9, 0, 0}, day},
      {{2026, 12, 23, 9, 0, 0}, {2026, 12, 24, 15, 0, 0}, 30 * hour},
      {{2026, 1, 31, 20, 0, 0}, {2026, 2, 1, 2, 0, 0}, 6 * hour},
      {{2026, 4, 30, 12, 0, 0}, {2026, 5, 1, 12, 0, 0}, day},
      {{2026, 2, 28, 0, 0, 0}, {2026, 3, 1, 0, 0, 0}, day},
      {{2028, 2, 28, 0, 0, 0}, {2028, 3, 1, 0, 0, 0}, 2 * day},
      {{2100, 2, 28, 0, 0, 0}, {2100, 3, 1, 0, 0, 0}, day},
      {{2000, 2, 28, 0, 0, 0}, {2000, 3, 1, 0, 0, 0}, 2 * day},
      {{2026, 12, 31, 22, 0, 0}, {2027, 1, 1, 4, 0, 0}, 6 * hour},
      {{2026, 12, 31, 23, 59, 59}, {2027, 1, 1, 0, 0, 0}, 1},
      {{2026, 1, 1, 0, 0, 0}, {2027, 1, 1, 0, 0, 0}, 365 * day},
      {{2028, 1, 1, 0, 0, 0}, {2029, 1, 1, 0, 0, 0}, 366 * day},
  };
  for (const SpanCase& span : spans) {
    SCOPED_TRACE(formatGeneral(span.from, Culture::Invariant));
    EXPECT_EQ(toSerialSeconds(span.to) - toSerialSeconds(span.from), span.seconds);
    EXPECT_EQ(fromSerialSeconds(toSerialSeconds(span.from) + span.seconds), span.to);
  }
}

// Works out the next day without serials, so the walk below has something independent to compare
// with. It tries day + 1 and lets isValid detect the end of the month, then moves to the next
// month or year.
LocalDateTime followingDay(const LocalDateTime& date) {
  const LocalDateTime sameMonth{date.year, date.month, date.day + 1, 0, 0, 0};
  if (isValid(sameMonth)) return sameMonth;
  if (date.month < 12) return {date.year, date.month + 1, 1, 0, 0, 0};
  return {date.year + 1, 1, 1, 0, 0, 0};
}

TEST(SerialSeconds, EveryDayOfTheCalendarRoundTrips) {
  LocalDateTime previous = fromSerialSeconds(0);
  // Steps from midnight to midnight. The limit is the last second of 9999, so the final step is 31
  // December and followingDay is never asked for year 10000.
  for (int64_t serial = day; serial <= latestSerialSeconds; serial += day) {
    const LocalDateTime date = fromSerialSeconds(serial);
    // An assertion that ends the test, since one wrong date could otherwise fail millions of later
    // steps.
    ASSERT_EQ(date, followingDay(previous)) << serial;
    ASSERT_EQ(toSerialSeconds(date), serial);
    previous = date;
  }
  EXPECT_EQ(previous, (LocalDateTime{9999, 12, 31, 0, 0, 0}));
}

TEST(SerialSeconds, StrayFieldsCarryOver) {
  // Month 13 is January of the next year and month 0 is December of the one before. Hour 30 is
  // 6:00 the next day, and day 0 of March is the last day of February.
  EXPECT_EQ(toSerialSeconds({2026, 13, 1, 0, 0, 0}), toSerialSeconds({2027, 1, 1, 0, 0, 0}));
  EXPECT_EQ(toSerialSeconds({2026, 0, 1, 0, 0, 0}), toSerialSeconds({2025, 12, 1, 0, 0, 0}));
  EXPECT_EQ(toSerialSeconds({2026, 12, 23, 30, 0, 0}), toSerialSeconds({2026, 12, 24, 6, 0, 0}));
  EXPECT_EQ(toSerialSeconds({2026, 3, 0, 0, 0, 0}), toSerialSeconds({2026, 2, 28, 0, 0, 0}));
}

TEST(SerialSeconds, OutOfRangeSerialsClampToTheStampableDates) {
  EXPECT_EQ(fromSerialSeconds(-1), (LocalDateTime{1, 1, 1, 0, 0, 0}));
  // The extreme values also guard against overflow in arithmetic done before the clamp.
  EXPECT_EQ(fromSerialSeconds(INT64_MIN), (LocalDateTime{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(fromSerialSeconds(latestSerialSeconds + 1), (LocalDateTime{9999, 12, 31, 23, 59, 59}));
  EXPECT_EQ(fromSerialSeconds(INT64_MAX), (LocalDateTime{9999, 12, 31, 23, 59, 59}));
}

}  // namespace
}  // namespace ot
