#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ot::server {

struct BoardEntry {
  int64_t rank = 0;
  std::string name;
  double score = 0;
  bool own = false;  // the asking player's row, in `around`
};

struct KeptRun {
  BoardEntry entry;
  std::string recording;
};

// The daily boards: one row per player and day, holding the player's best replayed run.
// Ranks go by score, then by who got there first. Every method is safe to call from the
// server's worker threads at once.
class BoardStore {
 public:
  virtual ~BoardStore() = default;
  // Keeps the run when the player has none that day or a lower one (a run sent twice
  // counts once); returns the player's rank and kept score afterwards, or nullopt when the
  // board could not be written.
  virtual std::optional<BoardEntry> keepRun(int day, const std::string& player, const std::string& name, double score,
                                            const std::string& recording) = 0;
  virtual std::vector<BoardEntry> top(int day, int count) = 0;
  // The player's row (marked `own`) with up to `span` rows either side; empty when the player
  // has no run.
  virtual std::vector<BoardEntry> around(int day, const std::string& player, int span) = 0;
  virtual std::optional<KeptRun> atRank(int day, int64_t rank) = 0;
};

// `entries` with the row at `rank` marked as the asking player's.
std::vector<BoardEntry> markedOwn(std::vector<BoardEntry> entries, int64_t rank);

// A PostgreSQL store for a "postgresql://" or "postgres://" address, otherwise a SQLite file
// at that path. Null with the reason in `error` when it cannot be opened.
std::unique_ptr<BoardStore> openBoardStore(const std::string& database, std::string& error);

}  // namespace ot::server
