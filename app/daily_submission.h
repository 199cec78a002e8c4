#pragma once
#include <string>

#include "app/leaderboard_json.h"
#include "platform/engine/daily_submitter.h"
#include "platform/engine/http_client.h"

namespace ot {

class SaveStore;

// The last daily run as the leaderboard takes it; `error` says why there is none.
struct DailyRequest {
  std::string path;
  std::string body;
  std::string error;
  int day = 0;
};
DailyRequest lastDailyRequest(SaveStore& prefs);

// The line the results show for the leaderboard's answer: its rank, its reason shortened, or
// that the run waits for the server.
std::string shownAnswer(const HttpAnswer& answer);

// The rank the board gave a run of `day`, kept for the game-mode card, off-line too.
void keepRank(SaveStore& prefs, int day, const SubmitReply& reply);

// Sends the last daily run through `client`; a run the server could not take for want of a
// connection stays due. Both must outlive the answers.
DailySubmitter makeDailySubmitter(SaveStore& prefs, HttpClient& client);

}  // namespace ot
