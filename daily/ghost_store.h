#pragma once
#include <optional>

#include "daily/run_recording.h"

namespace ot {
class Log;
class SaveStore;
}  // namespace ot

namespace ot::daily {

// Recordings live in the save store as text keys, not in files beside it: the store already
// commits atomically, is locked against a second process, is backed up and goes wherever
// the save goes (the browser's storage too), and a recording is only a few KB a minute. The
// day's best daily run sits under its day's key, the best free ride of the latest free-ride
// road under one key of its own, and the daily bests beside them.

// The kept run of this race: today's daily run, or the free ride of this road, mode and
// seed. A recording that does not read is ignored with a log line.
std::optional<RunRecording> ghostFor(const SaveStore& prefs, Log& log, const RaceKey& race, int today);

// Keeps a finished run when its slot holds none of this race or a lower score.
void keepRun(SaveStore& prefs, const RunRecording& run);

// The daily run's score: the day's best and the best of all days.
void recordDailyScore(SaveStore& prefs, int day, float score);
float dailyBest(const SaveStore& prefs, int day);
float dailyBestEver(const SaveStore& prefs);

// Removes the bests, ghosts and leaderboard keys of the days more than a week before `today`; the days after
// it stay, for a clock that was moved back.
void removeLongPastDays(SaveStore& prefs, int today);

}  // namespace ot::daily
