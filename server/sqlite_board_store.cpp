/*
 * Keeps the boards in one SQLite file through a single connection. The public methods take lock_
 * and hold it over all their statements, so a rank and the rows around it come from the same state
 * as far as this process is concerned. placeOf and rows do not lock, and rely on their caller for
 * it. As ranks follow from score and then seq, the queries must agree on that order.
 */
#include "server/sqlite_board_store.h"

#include <sqlite3.h>

#include <algorithm>

namespace ot::server {

namespace {

// WAL lets other connections read the file while one writes. The index follows the ranking order,
// so a board's rows can be read without sorting.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS runs (day INTEGER NOT NULL, player TEXT NOT NULL, name TEXT NOT NULL,"
    " score REAL NOT NULL, recording TEXT NOT NULL, seq INTEGER NOT NULL, PRIMARY KEY (day, player));"
    "CREATE INDEX IF NOT EXISTS runs_by_rank ON runs (day, score DESC, seq);";

// One prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  // A statement that fails to prepare leaves stmt_ null, which row() and run() report as false.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1. An int must be passed as int64_t{...}, since it converts equally well
  // to int64_t and double and the call would be ambiguous.
  Statement& bind(int at, int64_t value) {
    sqlite3_bind_int64(stmt_, at, value);
    return *this;
  }
  Statement& bind(int at, double value) {
    sqlite3_bind_double(stmt_, at, value);
    return *this;
  }
  Statement& bind(int at, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
    sqlite3_bind_text(stmt_, at, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // False means the end of the rows or an error alike.
  bool row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
  bool run() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }
  int64_t integer(int column) { return sqlite3_column_int64(stmt_, column); }
  double real(int column) { return sqlite3_column_double(stmt_, column); }
  std::string text(int column) {
    // The text is fetched before its size, because fetching may convert the value and change the
    // byte count. Columns count from 0, unlike parameters.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

constexpr const char* kRanked =
    "SELECT name, score FROM runs WHERE day = ?1 ORDER BY score DESC, seq LIMIT ?2 OFFSET ?3";

}  // namespace

std::unique_ptr<SqliteBoardStore> SqliteBoardStore::open(const std::string& path, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
          SQLITE_OK ||
      sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    // A failed open usually still gives a handle, which holds the message and must be closed after
    // it is read; it is null only when memory ran out.
    error = "cannot open the board file " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  // Waits up to 5 seconds for a lock held by another connection instead of failing at once.
  sqlite3_busy_timeout(db, 5000);
  return std::unique_ptr<SqliteBoardStore>(new SqliteBoardStore(db));
}

SqliteBoardStore::~SqliteBoardStore() { sqlite3_close(db_); }

std::optional<BoardEntry> SqliteBoardStore::keepRun(int day, const std::string& player, const std::string& name,
                                                    double score, const std::string& recording) {
  std::lock_guard hold(lock_);
  // The new seq is one above the highest on any day: after 41 comes 42. A run that does not beat
  // the kept score leaves the row and its seq alone, and still ends in SQLITE_DONE, so the player
  // gets the standing place.
  Statement keep(db_,
                 "INSERT INTO runs (day, player, name, score, recording, seq)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, (SELECT COALESCE(MAX(seq), 0) + 1 FROM runs))"
                 " ON CONFLICT (day, player) DO UPDATE SET name = excluded.name, score = excluded.score,"
                 " recording = excluded.recording, seq = excluded.seq WHERE excluded.score > runs.score");
  if (!keep.bind(1, int64_t{day}).bind(2, player).bind(3, name).bind(4, score).bind(5, recording).run())
    return std::nullopt;
  return placeOf(day, player);
}

std::optional<BoardEntry> SqliteBoardStore::placeOf(int day, const std::string& player) {
  Statement own(db_, "SELECT name, score, seq FROM runs WHERE day = ?1 AND player = ?2");
  own.bind(1, int64_t{day}).bind(2, player);
  if (!own.row()) return std::nullopt;
  BoardEntry entry{0, own.text(0), own.real(1)};
  // Counts the rows ahead of the player. `own` still stands on its row, so its seq can be read
  // while this second statement is prepared.
  Statement above(db_, "SELECT COUNT(*) FROM runs WHERE day = ?1 AND (score > ?2 OR (score = ?2 AND seq < ?3))");
  above.bind(1, int64_t{day}).bind(2, entry.score).bind(3, own.integer(2));
  entry.rank = above.row() ? above.integer(0) + 1 : 0;
  return entry;
}

std::vector<BoardEntry> SqliteBoardStore::rows(int day, int64_t offset, int count) {
  Statement ranked(db_, kRanked);
  ranked.bind(1, int64_t{day}).bind(2, int64_t{count}).bind(3, offset);
  std::vector<BoardEntry> entries;
  // With offset 14 the first row finds the list empty and gets rank 15, the next 16.
  while (ranked.row())
    entries.push_back({offset + static_cast<int64_t>(entries.size()) + 1, ranked.text(0), ranked.real(1)});
  return entries;
}

std::vector<BoardEntry> SqliteBoardStore::top(int day, int count) {
  std::lock_guard hold(lock_);
  return rows(day, 0, count);
}

std::vector<BoardEntry> SqliteBoardStore::around(int day, const std::string& player, int span) {
  std::lock_guard hold(lock_);
  std::optional<BoardEntry> own = placeOf(day, player);
  if (!own) return {};
  // `first` is the number of rows skipped. For rank 2 and span 5 it is 0 and the count is 1 + 5 +
  // 1 = 7, so ranks 1 to 7 come back.
  int64_t first = std::max<int64_t>(own->rank - 1 - span, 0);
  return markedOwn(rows(day, first, static_cast<int>(own->rank - 1 - first) + span + 1), own->rank);
}

std::optional<KeptRun> SqliteBoardStore::atRank(int day, int64_t rank) {
  std::lock_guard hold(lock_);
  Statement ranked(db_,
                   "SELECT name, score, recording FROM runs WHERE day = ?1 ORDER BY score DESC, seq LIMIT 1 OFFSET ?2");
  ranked.bind(1, int64_t{day}).bind(2, rank - 1);
  // The rank is tested before the query steps: SQLite treats a negative OFFSET as 0, so rank 0
  // would return the top run.
  if (rank < 1 || !ranked.row()) return std::nullopt;
  return KeptRun{{rank, ranked.text(0), ranked.real(1)}, ranked.text(2)};
}

}  // namespace ot::server
