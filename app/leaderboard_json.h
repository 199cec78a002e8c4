#pragma once
#include <string>
#include <vector>

#include "platform/engine/http_client.h"

namespace ot {

// The leaderboard's JSON, both ways. The web build has no exceptions: only calls that cannot
// throw are made (parsing without exceptions, a type check before every read, text that is
// not UTF-8 replaced on the way out).

// Where a day's board is on the server: "/api/daily/DAY".
std::string dailyBoardPath(int day);

std::string submissionBody(const std::string& player, const std::string& name, float score,
                           const std::string& recording);

struct SubmitReply {
  int rank = 0;
  double score = 0;
  std::string error;  // set when the run did not count, with the server's reason
};
SubmitReply readSubmitReply(const HttpAnswer& answer);

struct BoardRow {
  int rank = 0;
  std::string name;
  double score = 0;
};
struct BoardReply {
  std::vector<BoardRow> rows;
  int ownRank = 0;  // the asking player's rank, in a board around them
  std::string error;
};
BoardReply readBoardReply(const HttpAnswer& answer);

struct GhostReply {
  int rank = 0;
  std::string name;
  std::string recording;
  std::string error;
};
GhostReply readGhostReply(const HttpAnswer& answer);

}  // namespace ot
