/*
 * Turns a moment into a fixed-width stamp and back, and reads the machine's local clock in the
 * same form. Both directions go through a calendar date plus the time since midnight.
 */
#include "platform/store/snapshot_time.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace ot {
namespace {

constexpr size_t kStampLength = 15;

// The caller must have checked that the text holds these digits, as nothing here tests the length.
bool readNumber(std::string_view text, size_t at, size_t digits, int& out) {
  const char* first = text.data() + at;
  auto [end, error] = std::from_chars(first, first + digits, out);
  // For "1a" from_chars succeeds but stops after one character; the end check refuses it.
  return error == std::errc{} && end == first + digits;
}

}  // namespace

std::string snapshotStamp(SnapshotTime time) {
  using namespace std::chrono;
  // Rounds down, so the time left over is never negative, even before 1970.
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<SnapshotTime> parseSnapshotStamp(std::string_view text) {
  using namespace std::chrono;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (text.size() != kStampLength || text[8] != '-' || !readNumber(text, 0, 4, y) || !readNumber(text, 4, 2, mo) ||
      !readNumber(text, 6, 2, d) || !readNumber(text, 9, 2, h) || !readNumber(text, 11, 2, mi) ||
      !readNumber(text, 13, 2, s)) {
    return std::nullopt;
  }
  const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  // The date check knows month lengths and leap years: 20260230 is refused.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) {
    return std::nullopt;
  }
  return sys_days(date) + hours(h) + minutes(mi) + seconds(s);
}

SnapshotTime systemLocalNow() {
  using namespace std::chrono;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so 126 and 11 become December 2026.
  const year_month_day date{year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                            day(static_cast<unsigned>(local.tm_mday))};
  return sys_days(date) + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}

}  // namespace ot
