#pragma once
#include "platform/engine/http_client.h"
#include "platform/engine/leaderboard_reader.h"

namespace ot {

class SaveStore;

// Reads the boards over `client` for the save's player; both must outlive the answers.
class HttpLeaderboardReader : public LeaderboardReader {
 public:
  HttpLeaderboardReader(SaveStore& prefs, HttpClient& client) : prefs_(prefs), client_(client) {}

  // The top, then the player's neighbourhood: a player with no run that day has none.
  void readPage(int day, int topCount, PageDone done) override;
  void readGhost(int day, int64_t rank, GhostDone done) override;

 private:
  SaveStore& prefs_;
  HttpClient& client_;
};

}  // namespace ot
