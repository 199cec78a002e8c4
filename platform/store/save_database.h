#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/pref_table.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/sqlite_statement.h"

namespace ot {

// The save file's schema: one row per key, tagged with its type. application_id and
// user_version mark the file as ours and say which layout it has.
class SaveDatabase {
 public:
  static constexpr int32_t kApplicationId = 0x4F545356;  // "OTSV"
  static constexpr int32_t kSchemaVersion = 1;

  enum class State { Ready, NotASave, Failed };

  // ":memory:" gives a database that lives as long as this object.
  explicit SaveDatabase(const std::string& path);
  SaveDatabase(const SaveDatabase&) = delete;
  SaveDatabase& operator=(const SaveDatabase&) = delete;

  State state() const { return state_; }
  // Why opening, or the last write, failed.
  const std::string& error() const { return error_; }

  // Reads every row: NotASave for a file found damaged part way, Failed for one that could
  // not be read to the end.
  State loadInto(PrefTable& prefs);
  // Writes all changes in one transaction; on failure nothing is written.
  bool write(const std::vector<PrefChange>& changes);
  int walPages() const { return connection_.walPages(); }

 private:
  State open(bool inMemory);
  // Empty when the file could not be read.
  std::optional<bool> isBlank() const;
  bool createSchema();
  std::optional<bool> hasOurSchema() const;
  State readFailure();
  bool addChecksumColumn();
  void addChecksums(const std::vector<std::pair<std::string, uint32_t>>& rows);
  bool useWal();
  bool writeChange(const PrefChange& change);
  bool failWrite(bool rollBack);
  State fail(State state, const std::string& why);

  // Prepared once: a commit runs every frame that changed a key.
  struct Statements {
    explicit Statements(const SqliteConnection& connection);
    bool ok() const;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
    SqliteStatement upsert;
    SqliteStatement remove;
  };

  SqliteConnection connection_;
  std::unique_ptr<Statements> statements_;
  State state_ = State::Failed;
  std::string error_;
  int64_t identity_ = 0;
};

}  // namespace ot
