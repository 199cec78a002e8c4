#include "platform/store/save_database.h"

#include <limits>
#include <optional>
#include <random>
#include <utility>

#include "platform/store/pref_checksum.h"

namespace ot {
namespace {

// `sum` is each row's checksum; a save made before it has the column added when opened, and
// a row without one (written before, or by a version that knows none) is given one.
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, sum INTEGER) WITHOUT ROWID";
constexpr const char* kAddChecksums = "ALTER TABLE prefs ADD COLUMN sum INTEGER";
// Written once when the save is made (or first given checksums) and never again, so its page
// is in the save file itself and never in a WAL.
constexpr const char* kCreateIdentity = "CREATE TABLE identity(id INTEGER NOT NULL)";
constexpr const char* kSelectIdentity = "SELECT id FROM identity";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, type, value, sum) VALUES(?1, ?2, ?3, ?4)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kSelectRows = "SELECT key, type, value, sum FROM prefs";
constexpr const char* kSetChecksum = "UPDATE prefs SET sum = ?2 WHERE key = ?1";
// Larger than any real save, so only a long run of writes makes the WAL file shrink back.
constexpr const char* kWalSizeLimit = "PRAGMA journal_size_limit=1048576";
constexpr int kBusyTimeoutMs = 2000;

std::optional<PrefValue> rowValue(const SqliteStatement& row) {
  switch (row.columnInt(1)) {
    case static_cast<int>(PrefType::Int): {
      const int64_t value = row.columnInt(2);
      if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
      }
      return PrefValue(static_cast<int32_t>(value));
    }
    case static_cast<int>(PrefType::Float):
      // SQLite stores a NaN as NULL.
      if (row.columnIsNull(2)) {
        return PrefValue(std::numeric_limits<float>::quiet_NaN());
      }
      return PrefValue(static_cast<float>(row.columnDouble(2)));
    case static_cast<int>(PrefType::String): return PrefValue(row.columnText(2));
    default: return std::nullopt;
  }
}

// A row of a known type whose value SQLite holds as something else was not written by the
// store: the file has been changed behind its back, so it is not trusted as a whole.
bool storageFitsType(const SqliteStatement& row) {
  using Storage = SqliteStatement::Storage;
  const Storage storage = row.columnStorage(2);
  switch (row.columnInt(1)) {
    case static_cast<int>(PrefType::Int): return storage == Storage::Integer;
    case static_cast<int>(PrefType::Float):
      return storage == Storage::Real || storage == Storage::Integer || storage == Storage::Null;
    case static_cast<int>(PrefType::String): return storage == Storage::Text;
    default: return true;
  }
}

int64_t newIdentity() {
  std::random_device random;
  return (static_cast<int64_t>(random()) << 32) ^ static_cast<int64_t>(random());
}

void bindValue(SqliteStatement& statement, int64_t identity, std::string_view key, const PrefValue& value) {
  statement.bindInt(4, prefChecksum(identity, key, value));
  statement.bindInt(2, static_cast<int64_t>(value.index()));
  if (const auto* number = std::get_if<int32_t>(&value)) {
    statement.bindInt(3, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    statement.bindDouble(3, *real);
  } else {
    statement.bindText(3, std::get<std::string>(value));
  }
}

}  // namespace

SaveDatabase::SaveDatabase(const std::string& path) : connection_(path) { state_ = open(path == ":memory:"); }

// Only a file that SQLite read and found wanting is not a save: one it could not read at
// all (a full disk, a folder it may not write its journal into) is a failure to open, so
// an intact save is never set aside for it.
SaveDatabase::State SaveDatabase::open(bool inMemory) {
  if (!connection_.ok()) {
    return fail(State::Failed, connection_.errorMessage());
  }
  connection_.setBusyTimeout(kBusyTimeoutMs);
  const std::optional<bool> blank = isBlank();
  if (!blank) {
    return readFailure();
  }
  if (*blank && !createSchema()) {
    return fail(State::Failed, "cannot create the save: " + connection_.errorMessage());
  }
  const std::optional<bool> ours = hasOurSchema();
  if (!ours) {
    return readFailure();
  }
  if (!*ours) {
    return fail(State::NotASave, "not an Overtake save");
  }
  const std::optional<std::string> integrity = connection_.queryText("PRAGMA integrity_check");
  if (!integrity) {
    return readFailure();
  }
  if (*integrity != "ok") {
    return fail(State::NotASave, "the database is damaged");
  }
  if (!inMemory && !useWal()) {
    return fail(State::Failed, "cannot switch to WAL: " + connection_.errorMessage());
  }
  if (!connection_.prepare(kSelectRows).ok() && !addChecksumColumn()) {
    return fail(State::Failed, "cannot add checksums to the save: " + connection_.errorMessage());
  }
  identity_ = connection_.queryInt(kSelectIdentity).value_or(0);
  statements_ = std::make_unique<Statements>(connection_);
  if (!statements_->ok()) {
    return fail(State::NotASave, "the prefs table has an unexpected layout");
  }
  return State::Ready;
}

SaveDatabase::State SaveDatabase::readFailure() {
  if (connection_.failedOnDamage()) {
    return fail(State::NotASave, "the database is damaged (" + connection_.errorMessage() + ")");
  }
  return fail(State::Failed, "cannot read it: " + connection_.errorMessage());
}

std::optional<bool> SaveDatabase::isBlank() const {
  const std::optional<int64_t> applicationId = connection_.queryInt("PRAGMA application_id");
  const std::optional<int64_t> tables =
      applicationId ? connection_.queryInt("SELECT count(*) FROM sqlite_schema") : std::nullopt;
  if (!tables) return std::nullopt;
  return *applicationId == 0 && *tables == 0;
}

// Built in rollback-journal mode, so the file's header carries our application_id before
// any WAL exists beside it.
bool SaveDatabase::createSchema() {
  return connection_.exec("BEGIN") && connection_.exec(kCreateSchema) && connection_.exec(kCreateIdentity) &&
         connection_.exec("INSERT INTO identity VALUES(" + std::to_string(newIdentity()) + ")") &&
         connection_.exec("PRAGMA application_id=" + std::to_string(kApplicationId)) &&
         connection_.exec("PRAGMA user_version=" + std::to_string(kSchemaVersion)) && connection_.exec("COMMIT");
}

std::optional<bool> SaveDatabase::hasOurSchema() const {
  const std::optional<int64_t> applicationId = connection_.queryInt("PRAGMA application_id");
  const std::optional<int64_t> version = applicationId ? connection_.queryInt("PRAGMA user_version") : std::nullopt;
  if (!version) return std::nullopt;
  if (*applicationId != kApplicationId || *version != kSchemaVersion) return false;
  const std::optional<int64_t> table =
      connection_.queryInt("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  if (!table) return std::nullopt;
  return *table == 1 && connection_.prepare(kSelectAll).ok();
}

// The full check, not quick_check: only it sees rows out of key order, which would make
// later writes land beside the old rows instead of replacing them. A save is small enough
// for it to cost about a millisecond.
// NORMAL in WAL mode makes a commit a plain write; the fsyncs happen at checkpoints, which
// the store runs off the main thread.
bool SaveDatabase::useWal() {
  if (connection_.queryText("PRAGMA journal_mode=WAL") != "wal" || !connection_.exec("PRAGMA synchronous=NORMAL") ||
      !connection_.exec("PRAGMA wal_autocheckpoint=0") || !connection_.exec(kWalSizeLimit)) {
    return false;
  }
  connection_.trackWalPages();
  return true;
}

// A row whose checksum does not match was changed behind the store's back: the file is
// damaged and is not trusted as a whole. Rows without one get theirs once all have been read.
SaveDatabase::State SaveDatabase::loadInto(PrefTable& prefs) {
  SqliteStatement rows = connection_.prepare(kSelectRows);
  SqliteStatement::Step step = SqliteStatement::Step::Error;
  std::vector<std::pair<std::string, uint32_t>> unchecked;
  while (rows.ok() && (step = rows.step()) == SqliteStatement::Step::Row) {
    // Rows this version does not understand are left alone.
    if (rows.columnIsNull(0)) {
      continue;
    }
    if (!storageFitsType(rows)) {
      return fail(State::NotASave, "the database is damaged");
    }
    std::optional<PrefValue> value = rowValue(rows);
    if (!value) {
      continue;
    }
    std::string key = rows.columnText(0);
    const uint32_t checksum = prefChecksum(identity_, key, *value);
    if (rows.columnIsNull(3)) {
      unchecked.emplace_back(key, checksum);
    } else if (rows.columnInt(3) != checksum) {
      return fail(State::NotASave, "the row of " + key + " does not match its checksum");
    }
    prefs.load(std::move(key), std::move(*value));
  }
  if (step != SqliteStatement::Step::Done) {
    connection_.noteStepFailure();
    return readFailure();
  }
  addChecksums(unchecked);
  return State::Ready;
}

// A save made before rows had checksums gets the column, and an identity of its own.
bool SaveDatabase::addChecksumColumn() {
  if (!connection_.exec("BEGIN")) return false;
  if (connection_.exec(kAddChecksums) && connection_.exec("DROP TABLE IF EXISTS identity") &&
      connection_.exec(kCreateIdentity) &&
      connection_.exec("INSERT INTO identity VALUES(" + std::to_string(newIdentity()) + ")") &&
      connection_.exec("COMMIT")) {
    return true;
  }
  connection_.exec("ROLLBACK");
  return false;
}

// One transaction, tried again at the next start if it fails: the rows read fine meanwhile.
void SaveDatabase::addChecksums(const std::vector<std::pair<std::string, uint32_t>>& rows) {
  if (rows.empty() || !connection_.exec("BEGIN")) return;
  SqliteStatement update = connection_.prepare(kSetChecksum);
  for (const auto& [key, checksum] : rows) {
    update.bindText(1, key);
    update.bindInt(2, checksum);
    if (!update.run()) {
      connection_.exec("ROLLBACK");
      return;
    }
  }
  if (!connection_.exec("COMMIT")) connection_.exec("ROLLBACK");
}

bool SaveDatabase::write(const std::vector<PrefChange>& changes) {
  if (state_ != State::Ready) {
    return false;
  }
  if (!statements_->begin.run()) {
    return failWrite(false);
  }
  for (const PrefChange& change : changes) {
    if (!writeChange(change)) {
      return failWrite(true);
    }
  }
  return statements_->commit.run() || failWrite(true);
}

bool SaveDatabase::failWrite(bool rollBack) {
  error_ = connection_.errorMessage();
  if (rollBack) {
    statements_->rollback.run();
  }
  return false;
}

bool SaveDatabase::writeChange(const PrefChange& change) {
  SqliteStatement& statement = change.value ? statements_->upsert : statements_->remove;
  statement.bindText(1, change.key);
  if (change.value) {
    bindValue(statement, identity_, change.key, *change.value);
  }
  return statement.run();
}

SaveDatabase::Statements::Statements(const SqliteConnection& connection)
    : begin(connection.prepare("BEGIN")),
      commit(connection.prepare("COMMIT")),
      rollback(connection.prepare("ROLLBACK")),
      upsert(connection.prepare(kUpsert)),
      remove(connection.prepare(kDelete)) {}

bool SaveDatabase::Statements::ok() const {
  return begin.ok() && commit.ok() && rollback.ok() && upsert.ok() && remove.ok();
}

SaveDatabase::State SaveDatabase::fail(State state, const std::string& why) {
  error_ = why;
  return state;
}

}  // namespace ot
