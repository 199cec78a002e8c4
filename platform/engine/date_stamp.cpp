/*
 * Converts between calendar fields, a count of seconds since 0001-01-01 and text laid out by a
 * pattern. Formatting and parsing split the same pattern strings with tokenAt, so one string per
 * culture defines both directions. Formatting passes the fields through the serial count first,
 * which normalises stray values, while parsing gathers raw fields and then refuses those that
 * isValid rejects. The calendar arithmetic uses years that begin in March, grouped in eras of 400.
 */
#include "platform/engine/date_stamp.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ot {
namespace {

constexpr int64_t secondsPerDay = 86400;
// 400 years of 365 days plus 97 leap days; after that many days the Gregorian calendar repeats.
constexpr int64_t daysPerEra = 146097;
// Days from 0000-03-01, where the calendar arithmetic starts its year, to 0001-01-01.
constexpr int64_t marchOfYearZeroToEpoch = 306;

struct CultureEntry {
  std::string_view name;
  Culture culture;
  std::string_view generalPattern;
};

constexpr std::array<CultureEntry, 4> cultures{{
    {"en-US", Culture::EnUS, "M/d/yyyy h:mm:ss tt"},
    {"en-GB", Culture::EnGB, "dd/MM/yyyy HH:mm:ss"},
    {"de-DE", Culture::DeDE, "dd.MM.yyyy HH:mm:ss"},
    {"invariant", Culture::Invariant, "MM/dd/yyyy HH:mm:ss"},
}};

constexpr std::string_view isoPattern = "yyyy-MM-ddTHH:mm:ss";

// Rounds towards minus infinity, where C++ division truncates towards zero: floorDiv(-1, 12) is
// -1, not 0. Carrying month 0 or a negative year depends on it.
int64_t floorDiv(int64_t value, int64_t divisor) {
  const int64_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : lengths[static_cast<size_t>(month - 1)];
}

// Counts days with March as the first month so the leap day ends the year.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
  // Carries months outside 1 to 12 into the year: month 13 adds a year and becomes 1, month 0
  // takes a year away and becomes 12. The year must be adjusted first, while month still holds the
  // value passed in.
  year += floorDiv(month - 1, 12);
  month -= floorDiv(month - 1, 12) * 12;
  // January and February close the March-based year that began in the previous calendar year.
  year -= month <= 2 ? 1 : 0;
  const int64_t era = floorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  // The five months from March to July hold 153 days, and that 31-30-31-30-31 rhythm repeats, so
  // (153 * m + 2) / 5 gives the days before month m: 0 for March, 31 for April, 61 for May. The
  // day is added unchecked, so day 0 or 32 simply moves the total.
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 0001-01-01 the March-based year is 0 and dayOfYear is (153 * 10 + 2) / 5 = 306, so the
  // result is 0.
  return era * daysPerEra + dayOfEra - marchOfYearZeroToEpoch;
}

void civilFromDays(int64_t days, LocalDateTime& time) {
  days += marchOfYearZeroToEpoch;
  const int64_t era = floorDiv(days, daysPerEra);
  const int64_t dayOfEra = days - era * daysPerEra;
  // Takes out the leap days before dividing by 365, or the last day of a leap year would count as
  // the next year. On the era's last day this is (146096 - 100 + 4 - 1) / 365 = 399, not 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula of daysFromCivil: day 306 gives 1532 / 153 = 10, which the next line
  // turns into January.
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  time.year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  time.month = static_cast<int>(month);
  time.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
}

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
  // std::tolower is undefined for negative values, which a plain char can hold, hence the cast.
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  // With both end iterators given, std::equal also compares lengths, so "en" does not match
  // "en-US".
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [&](char a, char b) { return lower(a) == lower(b); });
}

std::string_view generalPatternOf(Culture culture) {
  for (const CultureEntry& entry : cultures) {
    if (entry.culture == culture) return entry.generalPattern;
  }
  return cultures.front().generalPattern;
}

// These letters cannot appear as literals in a pattern. The capital T in isoPattern is not among
// them, so it is matched as itself.
bool isPatternLetter(char c) { return std::string_view("yMdhHmst").find(c) != std::string_view::npos; }

// A run of one pattern letter ("yyyy", "M", "tt"), or a single literal character.
struct Token {
  char symbol;
  size_t count;
  bool literal;
};

// Needs position below pattern.size(). The count is at least 1, which is what moves the loops in
// format and parse forward.
Token tokenAt(std::string_view pattern, size_t position) {
  const char symbol = pattern[position];
  if (!isPatternLetter(symbol)) return {symbol, 1, true};
  size_t end = position;
  while (end < pattern.size() && pattern[end] == symbol) ++end;
  return {symbol, end - position, false};
}

// Hours 0 and 12 both show as 12, and 13 shows as 1.
int hourOnTwelveHourDial(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

int fieldValue(const LocalDateTime& time, char symbol) {
  switch (symbol) {
    case 'y': return time.year;
    case 'M': return time.month;
    case 'd': return time.day;
    case 'h': return hourOnTwelveHourDial(time.hour);
    case 'H': return time.hour;
    case 'm': return time.minute;
    default: return time.second;
  }
}

// The width is a minimum: 7 at width 4 gives "0007", while 12 at width 1 stays "12".
void appendPadded(std::string& out, int value, size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

std::string format(const LocalDateTime& time, std::string_view pattern) {
  std::string out;
  for (size_t position = 0; position < pattern.size();) {
    const Token token = tokenAt(pattern, position);
    position += token.count;
    if (token.literal) {
      out += token.symbol;
    } else if (token.symbol == 't') {
      out += time.hour < 12 ? "AM" : "PM";
    } else {
      appendPadded(out, fieldValue(time, token.symbol), token.count);
    }
  }
  return out;
}

// What a parse has read so far; the twelve-hour fields are resolved at the end.
struct ParsedFields {
  // Zero is no valid year, month or day, so a date field the pattern never fills makes resolve
  // fail.
  LocalDateTime time{0, 0, 0, 0, 0, 0};
  int twelveHour = 0;
  bool afternoon = false;
  bool usesTwelveHourDial = false;
};

void storeField(ParsedFields& fields, char symbol, int value) {
  switch (symbol) {
    case 'y': fields.time.year = value; break;
    case 'M': fields.time.month = value; break;
    case 'd': fields.time.day = value; break;
    case 'h':
      fields.twelveHour = value;
      fields.usesTwelveHourDial = true;
      break;
    case 'H': fields.time.hour = value; break;
    case 'm': fields.time.minute = value; break;
    default: fields.time.second = value; break;
  }
}

// A single letter takes one or two digits; a run of n letters takes exactly n.
bool readNumber(std::string_view text, size_t& position, size_t count, int& value) {
  // For "M" the text "12/" yields 12 and stops at the slash; for "yyyy" the text "26/" yields only
  // two digits and fails. On failure position has already moved, so the caller must give up
  // instead of trying again.
  const size_t fewest = count;
  const size_t most = count == 1 ? 2 : count;
  size_t read = 0;
  value = 0;
  while (read < most && position < text.size() && std::isdigit(static_cast<unsigned char>(text[position]))) {
    value = value * 10 + (text[position] - '0');
    ++position;
    ++read;
  }
  return read >= fewest;
}

bool readMeridiem(std::string_view text, size_t& position, bool& afternoon) {
  // position can equal text.size(), where substr gives an empty view, but not exceed it, since the
  // readers advance only over characters they have matched.
  const std::string_view rest = text.substr(position);
  if (rest.starts_with("AM") || rest.starts_with("PM")) {
    afternoon = rest.front() == 'P';
    position += 2;
    return true;
  }
  return false;
}

bool readToken(std::string_view text, size_t& position, const Token& token, ParsedFields& fields) {
  if (token.literal) {
    if (position >= text.size() || text[position] != token.symbol) return false;
    ++position;
    return true;
  }
  if (token.symbol == 't') return readMeridiem(text, position, fields.afternoon);
  int value = 0;
  if (!readNumber(text, position, token.count, value)) return false;
  storeField(fields, token.symbol, value);
  return true;
}

std::optional<LocalDateTime> resolve(const ParsedFields& fields) {
  LocalDateTime time = fields.time;
  if (fields.usesTwelveHourDial) {
    if (fields.twelveHour < 1 || fields.twelveHour > 12) return std::nullopt;
    // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12 and 9
    // PM is 21.
    time.hour = fields.twelveHour % 12 + (fields.afternoon ? 12 : 0);
  }
  if (!isValid(time)) return std::nullopt;
  return time;
}

std::optional<LocalDateTime> parse(std::string_view text, std::string_view pattern) {
  ParsedFields fields;
  size_t textPosition = 0;
  for (size_t position = 0; position < pattern.size();) {
    const Token token = tokenAt(pattern, position);
    position += token.count;
    if (!readToken(text, textPosition, token, fields)) return std::nullopt;
  }
  // Text left over after the pattern is used up makes the parse fail, even trailing spaces.
  if (textPosition != text.size()) return std::nullopt;
  return resolve(fields);
}

}  // namespace

std::optional<Culture> cultureFromName(std::string_view name) {
  for (const CultureEntry& entry : cultures) {
    if (equalsIgnoringCase(entry.name, name)) return entry.culture;
  }
  return std::nullopt;
}

// The month range is tested before daysInMonth is called, because that function uses month - 1 as
// an array index.
bool isValid(const LocalDateTime& time) {
  return time.year >= 1 && time.year <= 9999 && time.month >= 1 && time.month <= 12 && time.day >= 1 &&
         time.day <= daysInMonth(time.year, time.month) && time.hour >= 0 && time.hour <= 23 && time.minute >= 0 &&
         time.minute <= 59 && time.second >= 0 && time.second <= 59;
}

std::string formatGeneral(const LocalDateTime& time, Culture culture) {
  // The round trip through serial seconds carries over and clamps stray fields, so the
  // text written always parses back.
  return format(fromSerialSeconds(toSerialSeconds(time)), generalPatternOf(culture));
}

std::string formatShortGeneral(const LocalDateTime& time, Culture culture) {
  std::string pattern(generalPatternOf(culture));
  // Cuts only the seconds, so "h:mm:ss tt" becomes "h:mm tt". Each pattern in cultures must
  // contain ":ss"; without it find returns npos and erase throws.
  pattern.erase(pattern.find(":ss"), 3);
  return format(fromSerialSeconds(toSerialSeconds(time)), pattern);
}

std::optional<LocalDateTime> parseGeneral(std::string_view text, Culture culture) {
  return parse(text, generalPatternOf(culture));
}

std::optional<LocalDateTime> parseIso(std::string_view text) { return parse(text, isoPattern); }

int64_t toSerialSeconds(const LocalDateTime& time) {
  // Widening before multiplying keeps a large hour or minute from overflowing int. Fields past
  // their range just add up: hour 25 is one o'clock on the next day.
  return daysFromCivil(time.year, time.month, time.day) * secondsPerDay + int64_t{time.hour} * 3600 +
         int64_t{time.minute} * 60 + time.second;
}

LocalDateTime fromSerialSeconds(int64_t serial) {
  // Clamping first also keeps the value non-negative, so plain / and % split it correctly into day
  // and second of day.
  const int64_t clamped = std::clamp<int64_t>(serial, 0, latestSerialSeconds);
  const int64_t secondOfDay = clamped % secondsPerDay;
  LocalDateTime time{0,
                     0,
                     0,
                     static_cast<int>(secondOfDay / 3600),
                     static_cast<int>(secondOfDay / 60 % 60),
                     static_cast<int>(secondOfDay % 60)};
  civilFromDays(clamped / secondsPerDay, time);
  return time;
}

}  // namespace ot
