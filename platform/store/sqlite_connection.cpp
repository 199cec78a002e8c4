/*
 * Wraps one SQLite handle, opened either for reading and writing or frozen through a URI. The
 * query helpers return the first column of the first row and note the error code when there is
 * none, which failedOnDamage() later interprets.
 */
#include "platform/store/sqlite_connection.h"

#include <sqlite3.h>

namespace ot {

namespace {

// The path as a file: URI, so no character of it is read as part of the query.
std::string frozenUri(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      uri += '%';
      // Two hex digits per byte: '?' is 0x3F, so it becomes "%3F".
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  // immutable tells SQLite the file cannot change, so it skips locking and change checks; using it
  // on a file still being written could give wrong results.
  return uri + "?immutable=1";
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, Access access) {
  const bool frozen = access == Access::Frozen;
  // NOMUTEX drops SQLite's own locking, so two threads must not use one connection at the same
  // time.
  const int flags = (frozen ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    SQLITE_OPEN_NOMUTEX;
  ok_ = sqlite3_open_v2(frozen ? frozenUri(path).c_str() : path.c_str(), &db_, flags, nullptr) == SQLITE_OK;
  if (ok_) {
    sqlite3_extended_result_codes(db_, 1);
  }
}

// Accepts a null handle, and puts off the real close while statements are still unfinalized.
SqliteConnection::~SqliteConnection() { sqlite3_close_v2(db_); }

std::string SqliteConnection::errorMessage() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }

bool SqliteConnection::exec(const std::string& sql) {
  return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<int64_t> SqliteConnection::queryInt(std::string_view sql) const {
  SqliteStatement statement = prepare(sql);
  if (!statement.ok() || statement.step() != SqliteStatement::Step::Row) {
    noteFailure();
    return std::nullopt;
  }
  return statement.columnInt(0);
}

std::optional<std::string> SqliteConnection::queryText(std::string_view sql) const {
  SqliteStatement statement = prepare(sql);
  if (!statement.ok() || statement.step() != SqliteStatement::Step::Row) {
    noteFailure();
    return std::nullopt;
  }
  return statement.columnText(0);
}

void SqliteConnection::noteFailure() const { lastFailure_ = sqlite3_extended_errcode(db_); }

bool SqliteConnection::failedOnDamage() const {
  // The low byte of an extended code is its primary code: 266, a failed read, gives 10,
  // SQLITE_IOERR, which is not damage.
  const int primary = lastFailure_ & 0xff;
  // SQLITE_ERROR is what a query on a missing table gives, so a database without the expected
  // tables counts as damaged.
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

void SqliteConnection::setBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

CheckpointResult SqliteConnection::checkpoint(CheckpointMode mode) {
  const int sqliteMode = mode == CheckpointMode::Truncate ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE;
  CheckpointResult result;
  result.ok = sqlite3_wal_checkpoint_v2(db_, nullptr, sqliteMode, &result.walFrames, &result.copiedFrames) == SQLITE_OK;
  return result;
}

// SQLite's automatic checkpoints use this same hook, so registering one turns them off and the WAL
// grows until checkpoint() is called.
void SqliteConnection::trackWalPages() { sqlite3_wal_hook(db_, &SqliteConnection::onWalCommit, this); }

int SqliteConnection::onWalCommit(void* self, sqlite3*, const char*, int pages) {
  static_cast<SqliteConnection*>(self)->walPages_ = pages;
  return SQLITE_OK;
}

}  // namespace ot
