#include "server/run_verifier.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "daily/run_recording.h"
#include "platform/engine/date_stamp.h"
#include "replay/run_replay.h"

namespace ot::server {

namespace {

// Half an hour of racing: longer daily runs are not believed, which caps a replay's cost.
constexpr size_t kMostReplaySteps = size_t{50} * 60 * 30;
constexpr long long kHour = 3600;

int dateAt(long long unixSeconds) {
  static const int64_t epoch = toSerialSeconds({1970, 1, 1, 0, 0, 0});
  LocalDateTime t = fromSerialSeconds(epoch + unixSeconds);
  return t.year * 10000 + t.month * 100 + t.day;
}

Verdict refused(std::string why) { return {false, std::move(why), 0}; }

// Enough digits that two scores that differ never read the same.
std::string scoreText(double score) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", score);
  return text;
}

}  // namespace

DayWindow DayWindow::at(long long unixSeconds) {
  // The earliest time zone is 12 hours behind UTC, the latest 14 ahead; the day before the
  // earliest zone's today starts 36 hours back.
  return {dateAt(unixSeconds - 36 * kHour), dateAt(unixSeconds + 14 * kHour)};
}

Verdict verifyRun(const Submission& run, const DayWindow& open) {
  if (!open.holds(run.day)) return refused("the board of " + std::to_string(run.day) + " is not open");
  std::string why;
  std::optional<daily::RunRecording> recording = daily::decodeRecording(run.recording, why);
  if (!recording) return refused("the recording is damaged: " + why);
  if (recording->day != run.day) return refused("the recording is of another day");
  if (recording->inputs.size() > kMostReplaySteps) return refused("the run is longer than half an hour");
  replay::ReplayOutcome replayed = replay::replayRun(*recording);
  if (!replayed.ok) return refused("the run does not replay: " + replayed.error);
  auto claimed = static_cast<float>(run.claimedScore);
  if (!std::isfinite(run.claimedScore) || claimed != replayed.score || recording->score != replayed.score)
    return refused("the claimed score " + scoreText(run.claimedScore) + " is not the replayed score " +
                   scoreText(replayed.score));
  return {true, "", static_cast<double>(replayed.score)};
}

}  // namespace ot::server
