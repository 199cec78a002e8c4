#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ot {

// Local wall-clock time with no zone, as the game stores it in date stamps.
struct LocalDateTime {
  int year, month, day, hour, minute, second;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

enum class Culture { EnUS, EnGB, DeDE, Invariant };

// Serial seconds of 9999-12-31 23:59:59, the last moment a four-digit year can stamp.
inline constexpr int64_t latestSerialSeconds = 315537897599;

// Names are matched without regard to case, as culture tags are.
std::optional<Culture> cultureFromName(std::string_view name);

bool isValid(const LocalDateTime& time);

// The culture's general pattern: short date, then long time.
std::string formatGeneral(const LocalDateTime& time, Culture culture);

// Short date and short time ("12/23/2026 9:00 AM"), for moments shown to the player.
std::string formatShortGeneral(const LocalDateTime& time, Culture culture);

// Accepts only the culture's own general pattern with valid field ranges.
std::optional<LocalDateTime> parseGeneral(std::string_view text, Culture culture);

// "2026-12-23T09:00:00", as given on the command line.
std::optional<LocalDateTime> parseIso(std::string_view text);

// Seconds since 0001-01-01 00:00:00 on the proleptic Gregorian calendar. Fields out of
// range carry over (month 13 is January of the next year) so every input has a value.
int64_t toSerialSeconds(const LocalDateTime& time);

// Clamped to 0 .. latestSerialSeconds so the result always stamps and parses back.
LocalDateTime fromSerialSeconds(int64_t serial);

}  // namespace ot
