#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/sqlite_statement.h"

struct sqlite3;

namespace ot {

enum class CheckpointMode { Passive, Truncate };

struct CheckpointResult {
  bool ok = false;
  // Frames in the WAL, and how many of them are now in the save file itself.
  int walFrames = 0;
  int copiedFrames = 0;
  bool copiedAll() const { return ok && walFrames == copiedFrames; }
};

// One SQLite connection. It is never moved: the WAL hook keeps a pointer to it.
class SqliteConnection {
 public:
  // Frozen: read only, with no lock, journal or index file made beside it, for a file
  // nobody writes (a published snapshot).
  enum class Access { ReadWrite, Frozen };

  explicit SqliteConnection(const std::string& path, Access access = Access::ReadWrite);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  bool ok() const { return ok_; }
  std::string errorMessage() const;
  // For the online backup, which works on two raw connections.
  sqlite3* handle() const { return db_; }
  SqliteStatement prepare(std::string_view sql) const { return SqliteStatement(db_, sql); }
  bool exec(const std::string& sql);
  // An empty answer is a failure: failedOnDamage() then tells damage from an I/O error.
  std::optional<int64_t> queryInt(std::string_view sql) const;
  std::optional<std::string> queryText(std::string_view sql) const;
  // True when the last failed query met a file that is not a sound database, false when it
  // could not read it at all (a full disk, permissions, a lock).
  bool failedOnDamage() const;
  // A statement of this connection failed while stepping through its rows.
  void noteStepFailure() const { noteFailure(); }
  void setBusyTimeout(int milliseconds);
  CheckpointResult checkpoint(CheckpointMode mode);

  // After this, walPages() follows the number of pages in the WAL after each commit.
  void trackWalPages();
  int walPages() const { return walPages_; }

 private:
  static int onWalCommit(void* self, sqlite3* db, const char* name, int pages);

  void noteFailure() const;

  sqlite3* db_ = nullptr;
  bool ok_ = false;
  mutable int lastFailure_ = 0;
  int walPages_ = 0;
};

}  // namespace ot
