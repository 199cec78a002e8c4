#pragma once

#include <string>

namespace ot {

// Looks at the file's header bytes before SQLite opens it, so a file of another program
// is never touched (opening it could roll back its journal or fold in its WAL).
struct SaveFileProbe {
  // Fresh: missing or empty, so a new save is made in it.
  enum class Kind { Fresh, Ours, NotASave, Unreadable };

  static SaveFileProbe of(const std::string& path, int applicationId);

  Kind kind = Kind::Fresh;
  std::string detail;
};

}  // namespace ot
