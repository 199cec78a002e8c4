#pragma once
#include <string>

#include "platform/web/save_sync_watch.h"

namespace ot {

// Keeps the save in the browser's storage: the save folder is an in-memory file system the
// page loaded from IndexedDB before the game started; after every frame that changed the
// save's files they are copied back (one copy at a time, all files in one IndexedDB
// transaction, so a killed tab keeps either the old save or the new one whole).
class PageSave {
 public:
  static constexpr const char* kFolder = "/save";
  // The save file the page's game opens.
  static std::string savePath() { return std::string(kFolder) + "/save.db"; }

  PageSave();
  // The files changed since the last copy and none is running.
  bool due() const { return watch_.due(); }
  // After each frame, and when the page goes to the background.
  void copyIfChanged();
  // The page's answer to a copy.
  void copied(bool ok);

 private:
  SaveSyncWatch watch_;
};

}  // namespace ot
