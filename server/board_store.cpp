/*
 * Chooses the storage backend from the prefix of the database string and marks the asking player's
 * row in the lists the backends build, so callers need only the BoardStore interface.
 */
#include "server/board_store.h"

#include "server/postgres_board_store.h"
#include "server/sqlite_board_store.h"

namespace ot::server {

std::vector<BoardEntry> markedOwn(std::vector<BoardEntry> entries, int64_t rank) {
  for (BoardEntry& entry : entries) entry.own = entry.rank == rank;
  return entries;
}

std::unique_ptr<BoardStore> openBoardStore(const std::string& database, std::string& error) {
  if (database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0)
    return PostgresBoardStore::open(database, error);
  return SqliteBoardStore::open(database, error);
}

}  // namespace ot::server
