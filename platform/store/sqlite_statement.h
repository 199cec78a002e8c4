#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ot {

// A prepared statement; values only ever reach SQL through the bind calls.
class SqliteStatement {
 public:
  enum class Step { Row, Done, Error };
  // How SQLite holds a column's value in this row.
  enum class Storage { Integer, Real, Text, Blob, Null };

  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  void bindText(int index, std::string_view text);
  void bindInt(int index, int64_t value);
  void bindDouble(int index, double value);
  Step step();
  // Runs a statement that returns no rows and makes it ready for the next use.
  bool run();
  void reset();

  bool columnIsNull(int column) const;
  Storage columnStorage(int column) const;
  int64_t columnInt(int column) const;
  double columnDouble(int column) const;
  std::string columnText(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace ot
