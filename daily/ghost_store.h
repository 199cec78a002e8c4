#pragma once
#include <optional>

#include "daily/run_recording.h"

namespace ot {
class Log;
class SaveStore;
}  // namespace ot

namespace ot::daily {

// Recordings live in the save store as text keys: the day's best daily run under its day's
// key, and the best free ride of the latest free-ride road. The daily bests sit beside them.

// The kept run of this race: today's daily run, or the free ride of this road, mode and
// seed. A recording that does not read is ignored with a log line.
std::optional<RunRecording> ghostFor(const SaveStore& prefs, Log& log, const RaceKey& race, int today);

// Keeps a finished run when its slot holds none of this race or a lower score.
void keepRun(SaveStore& prefs, const RunRecording& run);

// The daily run's score: the day's best and the best of all days.
void recordDailyScore(SaveStore& prefs, int day, float score);
float dailyBest(const SaveStore& prefs, int day);
float dailyBestEver(const SaveStore& prefs);

// Removes the bests and ghosts of every day but `today`.
void removeOtherDays(SaveStore& prefs, int today);

}  // namespace ot::daily
