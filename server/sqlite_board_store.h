/*
 * Keeps the daily board in SQLite behind the BoardStore interface. Instances come from open,
 * because the constructor that takes the connection is private. The sqlite3 type is only
 * forward-declared, so this header does not pull in SQLite's own.
 */
#pragma once
#include <mutex>
#include <string>

#include "server/board_store.h"

struct sqlite3;

namespace ot::server {

// The embedded store: one SQLite file (WAL journal), one connection behind a lock, every
// statement with bound parameters.
class SqliteBoardStore : public BoardStore {
 public:
  static std::unique_ptr<SqliteBoardStore> open(const std::string& path, std::string& error);
  ~SqliteBoardStore() override;
  // Copying is deleted because two objects would then hold the same raw connection pointer.
  SqliteBoardStore(const SqliteBoardStore&) = delete;
  SqliteBoardStore& operator=(const SqliteBoardStore&) = delete;

  std::optional<BoardEntry> keepRun(int day, const std::string& player, const std::string& name, double score,
                                    const std::string& recording) override;
  std::vector<BoardEntry> top(int day, int count) override;
  std::vector<BoardEntry> around(int day, const std::string& player, int span) override;
  std::optional<KeptRun> atRank(int day, int64_t rank) override;

 private:
  explicit SqliteBoardStore(sqlite3* db) : db_(db) {}
  std::optional<BoardEntry> placeOf(int day, const std::string& player);
  std::vector<BoardEntry> rows(int day, int64_t offset, int count);

  sqlite3* db_;
  std::mutex lock_;
};

}  // namespace ot::server
