#pragma once

#include <memory>
#include <string>

#include "platform/store/pref_table.h"
#include "platform/store/save_database.h"
#include "platform/store/save_file_probe.h"

namespace ot {

// A save file read into memory with every check a save gets; the database stays open only
// when it is Ready.
struct LoadedSave {
  static LoadedSave of(const std::string& path, const SaveFileProbe& probe);
  // Looks at the header first.
  static LoadedSave of(const std::string& path);

  SaveDatabase::State state = SaveDatabase::State::Failed;
  std::string error;
  std::unique_ptr<SaveDatabase> database;
  PrefTable prefs;
};

}  // namespace ot
