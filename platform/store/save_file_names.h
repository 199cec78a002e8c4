#pragma once

#include <string>

namespace ot {

// The files that belong to one save and sit beside it: its SQLite journals, the lock, the
// snapshots and the copies set aside. Nothing else may write under these names.
struct SaveFileNames {
  // Never replaced nor removed, so a lock on it holds whatever happens to the save itself.
  static std::string lockPath(const std::string& savePath);
  // Where a snapshot is copied and checked before it takes the save's place.
  static std::string restoringPath(const std::string& savePath) { return savePath + ".restoring"; }
  // True when `candidate` names the save or one of its files, by name or as another link to
  // one of them. `candidate` may not exist.
  static bool isSavesOwn(const std::string& savePath, const std::string& candidate);
};

}  // namespace ot
