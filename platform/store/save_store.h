#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/pref_table.h"
#include "platform/store/pref_value.h"

namespace ot {

class StoreBackend;
struct OpenResult;

// The persistent key-value store of the game. Reads and writes touch only memory; the
// changed keys reach the save file at the end of each frame.
class SaveStore {
public:
  static std::unique_ptr<SaveStore> openInMemory();
  static OpenResult openFile(const std::string& path);
  // $XDG_DATA_HOME/overtake/save.db, else ~/.local/share/overtake/save.db.
  static std::string defaultPath();

  // Made by openInMemory and openFile.
  SaveStore(std::unique_ptr<StoreBackend> backend, PrefTable prefs);
  // Commits and syncs, as when quitting.
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // An absent key, or one holding another type, reads as 0, 0.0f or "".
  int32_t getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  std::string getString(const std::string& key) const;

  // A key holds one type: writing another type replaces the old value.
  void setInt(const std::string& key, int32_t value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  bool hasKey(const std::string& key) const;
  std::optional<PrefType> typeOf(const std::string& key) const;
  void deleteKey(const std::string& key);
  std::vector<std::string> keys() const;

  // End of every frame: the changed keys in one transaction, without an fsync.
  void commitFrame();
  // Commits and syncs the save file fully: explicit flush, going to the background, quitting.
  void flush();

private:
  template <typename T>
  const T* find(const std::string& key) const;

  PrefTable prefs_;
  std::unique_ptr<StoreBackend> backend_;
};

struct OpenResult {
  enum class Status { Opened, Recovered, Locked, Failed };

  Status status = Status::Failed;
  // Set for Opened and Recovered.
  std::unique_ptr<SaveStore> store;
  // For Recovered, Locked and Failed: one line for the log.
  std::string message;
};

}  // namespace ot
