/*
 * Turns the last daily run in the save into a leaderboard request, sends it, and stores what came
 * of it. The submitter builds the request, and its answer callback updates the due mark, keeps the
 * rank and passes one short line to the results.
 */
#include "app/daily_submission.h"

#include <optional>

#include "app/leaderboard_json.h"
#include "daily/player_identity.h"
#include "daily/run_recording.h"
#include "platform/definitions/save_keys.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {

// What fits under the results' buttons.
constexpr size_t kMostShownReason = 40;

}  // namespace

DailyRequest lastDailyRequest(SaveStore& prefs) {
  if (!prefs.hasKey(keys::kLastDailyRun)) return {"", "", "no daily run to submit: race one with `daily`"};
  std::string why;
  std::string recording = prefs.getString(keys::kLastDailyRun);
  // The recording is decoded only to get its day and score; the body carries the stored text
  // itself.
  std::optional<daily::RunRecording> run = daily::decodeRecording(recording, why);
  if (!run) return {"", "", "the last daily run does not read: " + why};
  return {dailyBoardPath(run->day) + "/runs",
          submissionBody(daily::playerId(prefs), daily::playerName(prefs), run->score, recording), "", run->day};
}

std::string shownAnswer(const HttpAnswer& answer) {
  if (!answer.reached()) return "OFF-LINE: WILL SEND LATER";
  SubmitReply reply = readSubmitReply(answer);
  if (!reply.error.empty()) return daily::shownText(reply.error, kMostShownReason);
  return "RANK " + std::to_string(reply.rank);
}

void keepRank(SaveStore& prefs, int day, const SubmitReply& reply) {
  // A rank of 0 or less is not stored, so an earlier rank for that day stays.
  if (reply.error.empty() && reply.rank > 0) prefs.setInt(keys::dailyRank(day), reply.rank);
}

DailySubmitter makeDailySubmitter(SaveStore& prefs, HttpClient& client) {
  return [&prefs, &client](std::function<void(std::string)> shown) {
    // Built on each call, not when the submitter is made, so it takes the run that is last at that
    // moment.
    DailyRequest request = lastDailyRequest(prefs);
    if (!request.error.empty()) return shown(daily::shownText(request.error, kMostShownReason));
    client.send(request.path, request.body,
                [&prefs, day = request.day, shown = std::move(shown)](const HttpAnswer& answer) {
                  // Any answer from the server clears the due mark, even a refusal. The day used
                  // below was captured with the request, since a newer run may have replaced this
                  // one meanwhile.
                  answer.reached() ? prefs.deleteKey(keys::kDailyRunDue) : prefs.setInt(keys::kDailyRunDue, 1);
                  keepRank(prefs, day, readSubmitReply(answer));
                  shown(shownAnswer(answer));
                });
  };
}

}  // namespace ot
