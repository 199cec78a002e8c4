#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ot {

struct LeaderboardRow {
  int64_t rank = 0;
  std::string name;  // as the player typed it: shown only through daily::shownName
  double score = 0;
  bool own = false;  // the player's own row
};

// A day's board: its top and the player's neighbourhood (empty without a run of theirs).
// `error` is set, and the rows empty, when it could not be read; `reached` is false when the
// server could not be reached at all.
struct LeaderboardPage {
  std::vector<LeaderboardRow> top;
  std::vector<LeaderboardRow> around;
  int64_t ownRank = 0;
  bool reached = false;
  std::string error;
};

// The run at a rank, its recording as the server sent it: outside input, to be decoded and
// checked before it drives.
struct LeaderboardGhost {
  int64_t rank = 0;
  std::string name;
  std::string recording;
  std::string error;
};

// Reads the leaderboard for game code, which holds no JSON. Answers come through the
// engine's main-thread queue, possibly after the asking screen has gone.
class LeaderboardReader {
 public:
  using PageDone = std::function<void(LeaderboardPage)>;
  using GhostDone = std::function<void(LeaderboardGhost)>;
  virtual ~LeaderboardReader() = default;

  virtual void readPage(int day, int topCount, PageDone done) = 0;
  virtual void readGhost(int day, int64_t rank, GhostDone done) = 0;
};

}  // namespace ot
