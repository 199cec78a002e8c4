/*
 * Pins down the text form of dates: what each culture writes, what it reads back and what it
 * refuses. One table of stamps serves two tests, first as exact output that must parse back to the
 * same time, then as the source of truncated texts that must all fail. Further tests cover day and
 * month order, fields outside their range, culture names and the separate ISO form. A failed parse
 * or an unknown culture name shows up as an empty optional.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/date_stamp.h"

namespace ot {
namespace {

struct StampCase {
  Culture culture;
  LocalDateTime time;
  const char* text;
};

// en-US leaves month, day and hour unpadded and uses a 12-hour clock, where midnight and noon are
// both written as 12. The other cultures pad to two digits and use 24 hours. Years always take
// four digits, so year 5 becomes 0005. A new row is also picked up by the cut-short test.
const std::vector<StampCase> stampCases{
    {Culture::EnUS, {2026, 12, 23, 4, 51, 13}, "12/23/2026 4:51:13 AM"},
    {Culture::EnUS, {2026, 1, 5, 0, 0, 0}, "1/5/2026 12:00:00 AM"},
    {Culture::EnUS, {2026, 7, 4, 12, 0, 0}, "7/4/2026 12:00:00 PM"},
    {Culture::EnUS, {2026, 3, 9, 13, 5, 9}, "3/9/2026 1:05:09 PM"},
    {Culture::EnUS, {2028, 2, 29, 23, 59, 59}, "2/29/2028 11:59:59 PM"},
    {Culture::EnUS, {5, 3, 1, 11, 59, 59}, "3/1/0005 11:59:59 AM"},
    {Culture::EnGB, {2026, 12, 23, 4, 51, 13}, "23/12/2026 04:51:13"},
    {Culture::EnGB, {2026, 1, 5, 0, 0, 0}, "05/01/2026 00:00:00"},
    {Culture::EnGB, {2026, 7, 4, 12, 0, 0}, "04/07/2026 12:00:00"},
    {Culture::EnGB, {2028, 2, 29, 23, 59, 59}, "29/02/2028 23:59:59"},
    {Culture::DeDE, {2026, 12, 23, 4, 51, 13}, "23.12.2026 04:51:13"},
    {Culture::DeDE, {2026, 1, 5, 0, 0, 0}, "05.01.2026 00:00:00"},
    {Culture::DeDE, {2028, 2, 29, 12, 0, 0}, "29.02.2028 12:00:00"},
    {Culture::Invariant, {2026, 12, 23, 4, 51, 13}, "12/23/2026 04:51:13"},
    {Culture::Invariant, {2026, 1, 5, 0, 0, 0}, "01/05/2026 00:00:00"},
    {Culture::Invariant, {2028, 2, 29, 12, 0, 0}, "02/29/2028 12:00:00"},
};

TEST(DateStamp, FormatsEachCultureGeneralPatternAndParsesItBack) {
  for (const StampCase& c : stampCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatGeneral(c.time, c.culture), c.text);
    const auto parsed = parseGeneral(c.text, c.culture);
    // The value is dereferenced next, so an empty result must end the test here.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.time);
  }
}

struct RejectCase {
  Culture culture;
  const char* text;
};

TEST(DateStamp, RejectsWhatTheCultureWouldNotWrite) {
  // Among these are another culture's separators or field order, dates the calendar lacks, hours
  // that do not fit AM or PM, a two-digit year, and extra text before or after. 2100 is no leap
  // year, being divisible by 100 but not by 400, so its 29 February fails.
  const std::vector<RejectCase> rejects{
      {Culture::EnUS, "23.12.2026 04:51:13"},
      {Culture::EnUS, "23/12/2026 04:51:13"},
      {Culture::EnUS, "23/12/2026 4:51:13 AM"},
      {Culture::EnUS, "2/30/2026 1:00:00 AM"},
      {Culture::EnUS, "2/29/2027 1:00:00 AM"},
      {Culture::EnUS, "2/29/2100 1:00:00 AM"},
      {Culture::EnUS, "1/1/2026 13:00:00 PM"},
      {Culture::EnUS, "1/1/2026 0:00:00 AM"},
      {Culture::EnUS, "1/1/2026 4:60:00 AM"},
      {Culture::EnUS, "1/1/2026 4:00:60 AM"},
      {Culture::EnUS, "12/23/2026 4:51:13"},
      {Culture::EnUS, "12/23/26 4:51:13 AM"},
      {Culture::EnUS, "012/23/2026 4:51:13 AM"},
      {Culture::EnUS, "12/23/2026 4:51:13 AM junk"},
      {Culture::EnUS, " 12/23/2026 4:51:13 AM"},
      {Culture::EnUS, "1/1/0000 1:00:00 AM"},
      {Culture::EnUS, ""},
      {Culture::EnUS, "garbage"},
      {Culture::EnGB, "12/23/2026 04:51:13"},
      {Culture::EnGB, "5/1/2026 00:00:00"},
      {Culture::EnGB, "23/12/2026 4:51:13 AM"},
      {Culture::EnGB, "29/02/2027 00:00:00"},
      {Culture::EnGB, "23/12/2026 24:00:00"},
      {Culture::EnGB, "23.12.2026 04:51:13"},
      {Culture::DeDE, "12/23/2026 4:51:13 AM"},
      {Culture::DeDE, "23/12/2026 04:51:13"},
      {Culture::DeDE, "31.04.2026 10:00:00"},
      {Culture::DeDE, "23.12.2026 04:51:13x"},
      {Culture::Invariant, "12/23/2026 4:51:13 AM"},
      {Culture::Invariant, "23.12.2026 04:51:13"},
      {Culture::Invariant, "13/01/2026 04:51:13"},
  };
  for (const RejectCase& c : rejects) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(parseGeneral(c.text, c.culture).has_value());
  }
}

TEST(DateStamp, EveryCutShortStampIsRejected) {
  for (const StampCase& c : stampCases) {
    const std::string text = c.text;
    // Runs from the empty text up to one character short of the whole. A text ending in "4:51:1"
    // must fail too, so a single seconds digit is not taken as complete.
    for (size_t length = 0; length < text.size(); ++length) {
      SCOPED_TRACE(text.substr(0, length));
      EXPECT_FALSE(parseGeneral(std::string_view(text).substr(0, length), c.culture).has_value());
    }
  }
}

TEST(DateStamp, DayAndMonthOrderDependsOnTheCulture) {
  // Padded month and day are accepted here although en-US would write "5/6/2026", so its parser is
  // wider than its formatter. The same digits mean 6 May here and 5 June in en-GB.
  const auto american = parseGeneral("05/06/2026 4:00:00 AM", Culture::EnUS);
  const auto british = parseGeneral("05/06/2026 04:00:00", Culture::EnGB);
  ASSERT_TRUE(american && british);
  EXPECT_EQ(*american, (LocalDateTime{2026, 5, 6, 4, 0, 0}));
  EXPECT_EQ(*british, (LocalDateTime{2026, 6, 5, 4, 0, 0}));
}

TEST(DateStamp, FormattingCarriesOverAndClampsStrayFields) {
  // Second 60 carries all the way up: minute, hour, day, month and year each roll over.
  EXPECT_EQ(formatGeneral({2026, 12, 31, 23, 59, 60}, Culture::EnUS), "1/1/2027 12:00:00 AM");
  // A year below 1 becomes the earliest date, and a year above 9999 becomes the last second of
  // 9999, not midnight of its last day.
  EXPECT_EQ(formatGeneral({0, 1, 1, 0, 0, 0}, Culture::DeDE), "01.01.0001 00:00:00");
  EXPECT_EQ(formatGeneral({10000, 1, 1, 0, 0, 0}, Culture::EnGB), "31/12/9999 23:59:59");
}

TEST(DateStamp, CultureNamesMatchWithoutCase) {
  EXPECT_EQ(cultureFromName("en-US"), Culture::EnUS);
  EXPECT_EQ(cultureFromName("en-GB"), Culture::EnGB);
  EXPECT_EQ(cultureFromName("de-de"), Culture::DeDE);
  EXPECT_EQ(cultureFromName("Invariant"), Culture::Invariant);
  EXPECT_FALSE(cultureFromName("fr-FR").has_value());
  // The full name is needed; a bare language is not matched to one of its regions.
  EXPECT_FALSE(cultureFromName("en").has_value());
  EXPECT_FALSE(cultureFromName("").has_value());
}

TEST(DateStamp, IsoTakesOnlyTheFullCommandLineForm) {
  EXPECT_EQ(parseIso("2026-12-23T09:00:00"), (LocalDateTime{2026, 12, 23, 9, 0, 0}));
  EXPECT_EQ(parseIso("2028-02-29T23:59:59"), (LocalDateTime{2028, 2, 29, 23, 59, 59}));
  // Each text breaks one rule or more: a space for the T, missing seconds, a zone suffix, month
  // 13, 29 February in a common year, unpadded fields, another format, or nothing at all.
  for (const char* bad : {"2026-12-23 09:00:00", "2026-12-23T09:00", "2026-12-23T09:00:00Z", "2026-13-01T00:00:00",
                          "2027-02-29T00:00:00", "2026-1-5T09:00:00", "12/23/2026 4:51:13 AM", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseIso(bad).has_value());
  }
}

}  // namespace
}  // namespace ot
