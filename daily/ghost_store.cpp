/*
 * Saves run recordings as encoded text under keys of the save store and finds the one to race
 * against. keepRun picks a slot from the run's day and decodes what lies there before overwriting
 * it; ghostFor reads slots back and checks that the race matches. Daily scores are kept apart from
 * the recordings, as floats that raiseTo only lifts. No state is held between calls: everything is
 * in the store that the caller passes in.
 */
#include "daily/ghost_store.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/definitions/save_keys.h"
#include "platform/engine/date_stamp.h"
#include "platform/engine/log.h"
#include "platform/store/save_store.h"

namespace ot::daily {

namespace {

std::string slotOf(const RunRecording& run) { return run.day == 0 ? keys::kFreeRideGhost : keys::dailyGhost(run.day); }

// A missing key gives nullopt silently, a text that does not decode gives nullopt with an error
// line. `log` may be null, as in keepRun, which is about to replace the text anyway.
std::optional<RunRecording> readSlot(const SaveStore& prefs, const std::string& key, Log* log) {
  if (!prefs.hasKey(key)) return std::nullopt;
  std::string why;
  std::optional<RunRecording> run = decodeRecording(prefs.getString(key), why);
  if (!run && log) log->error("Ghost recording " + key + " ignored: " + why);
  return run;
}

// Days since 0001-01-01 of a yyyymmdd date.
int64_t dayNumber(int64_t date) {
  // Dates cannot be subtracted as plain numbers: 20240301 - 20240228 is 73, though the days are
  // two apart.
  constexpr int64_t kSecondsPerDay = 86400;
  LocalDateTime midnight{
      static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100), static_cast<int>(date % 100), 0, 0, 0};
  return toSerialSeconds(midnight) / kSecondsPerDay;
}

// "DAILY" + digits + suffix of a day more than a week before `today`. A day after today is
// kept: the clock was only moved back, and the run of that day is still the player's best.
bool isLongPastDaysKey(const std::string& key, int today) {
  constexpr int64_t kDaysKept = 7;
  constexpr size_t kDateDigits = 8;
  for (const std::string* suffix : {&keys::kDailyBestSuffix, &keys::kDailyGhostSuffix, &keys::kDailyRankSuffix,
                                    &keys::kDailyBoardGhostSuffix, &keys::kDailyBoardGhostNameSuffix}) {
    size_t head = keys::kDailyPrefix.size();
    // The size test comes first so that at least one character lies between prefix and suffix;
    // without it the length given to substr below could wrap around.
    if (key.size() <= head + suffix->size() || key.rfind(keys::kDailyPrefix, 0) != 0 ||
        key.compare(key.size() - suffix->size(), suffix->size(), *suffix) != 0)
      continue;
    std::string digits = key.substr(head, key.size() - head - suffix->size());
    // One suffix may match the tail of another key's longer suffix; letters are then left among
    // the digits and the next suffix gets its turn.
    if (digits.size() != kDateDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    // With today 20240310, 20240303 is exactly seven days back and stays, while 20240302 goes.
    return dayNumber(std::stoll(digits)) < dayNumber(today) - kDaysKept;
  }
  return false;
}

// The hasKey test lets a first score of zero or below be stored too.
void raiseTo(SaveStore& prefs, const std::string& key, float score) {
  if (!prefs.hasKey(key) || prefs.getFloat(key) < score) prefs.setFloat(key, score);
}

}  // namespace

std::optional<RunRecording> ghostFor(const SaveStore& prefs, Log& log, const RaceKey& race, int today) {
  // Today's daily run is tried first, so it wins when the free ride slot holds the same race.
  for (const std::string& key : {keys::dailyGhost(today), keys::kFreeRideGhost}) {
    std::optional<RunRecording> run = readSlot(prefs, key, &log);
    if (run && run->race == race && !run->samples.empty()) return run;
  }
  return std::nullopt;
}

void keepRun(SaveStore& prefs, const RunRecording& run) {
  std::string key = slotOf(run);
  std::optional<RunRecording> kept = readSlot(prefs, key, nullptr);
  // A tie keeps the older run. A run of another race, or one that does not decode, is replaced
  // whatever its score.
  if (kept && kept->race == run.race && kept->score >= run.score) return;
  prefs.setString(key, encodeRecording(run));
}

void recordDailyScore(SaveStore& prefs, int day, float score) {
  raiseTo(prefs, keys::dailyBest(day), score);
  raiseTo(prefs, keys::kDailyBestEver, score);
}

float dailyBest(const SaveStore& prefs, int day) { return prefs.getFloat(keys::dailyBest(day)); }

float dailyBestEver(const SaveStore& prefs) { return prefs.getFloat(keys::kDailyBestEver); }

void removeLongPastDays(SaveStore& prefs, int today) {
  for (const std::string& key : prefs.keys())
    if (isLongPastDaysKey(key, today)) prefs.deleteKey(key);
}

}  // namespace ot::daily
