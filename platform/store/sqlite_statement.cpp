/*
 * Owns one prepared statement through its cycle of binding, stepping, reading columns and
 * resetting. Parameters are numbered from 1 but columns from 0, and columns can be read only while
 * the last step gave a row.
 */
#include "platform/store/sqlite_statement.h"

#include <sqlite3.h>

namespace ot {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  // The length is passed, so the SQL need not end in a null character. PERSISTENT tells SQLite the
  // statement may be kept and reused for long.
  if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::bindText(int index, std::string_view text) {
  // A null pointer would bind SQL NULL; an empty text must stay an empty text.
  const char* data = text.data() ? text.data() : "";
  // SQLITE_STATIC makes no copy: the caller's text must stay alive and unchanged until the
  // statement is reset or bound anew.
  sqlite3_bind_text(stmt_, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

void SqliteStatement::bindInt(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

void SqliteStatement::bindDouble(int index, double value) { sqlite3_bind_double(stmt_, index, value); }

SqliteStatement::Step SqliteStatement::step() {
  switch (sqlite3_step(stmt_)) {
    case SQLITE_ROW: return Step::Row;
    case SQLITE_DONE: return Step::Done;
    default: return Step::Error;
  }
}

// A row counts as failure here, since only Done gives true. The reset follows either way.
bool SqliteStatement::run() {
  const bool done = step() == Step::Done;
  reset();
  return done;
}

void SqliteStatement::reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset alone keeps the old values; clearing them makes a parameter left unbound next
  // time NULL.
  sqlite3_clear_bindings(stmt_);
}

// Ask for the type before reading the value, as a converting read leaves the reported type
// undefined.
bool SqliteStatement::columnIsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

SqliteStatement::Storage SqliteStatement::columnStorage(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: return Storage::Integer;
    case SQLITE_FLOAT: return Storage::Real;
    case SQLITE_TEXT: return Storage::Text;
    case SQLITE_BLOB: return Storage::Blob;
    default: return Storage::Null;
  }
}

int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

std::string SqliteStatement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // NULL comes back as an empty string, so only columnIsNull or columnStorage can tell the two
  // apart.
  if (text == nullptr) {
    return {};
  }
  // The byte count is asked for after the text, when it measures the UTF-8 form, and it keeps any
  // embedded null characters.
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

}  // namespace ot
