#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/pref_table.h"
#include "platform/store/pref_value.h"

namespace ot {

// The whole save as of the last frame whose commit was put off, in a file beside the save
// ("-pending"), so a kill -9 while commits wait loses no frame the game finished: a kill
// keeps every write that returned, synced or not. The frame writes it without a sync and
// empties it, with the WAL guard held, once a commit has the keys in the WAL. The checkpoint
// worker syncs it, with the guard held, before each WAL sync: after a power cut it is then
// never older than what the synced WAL holds, and a torn copy fails its checksum.
class PutOffFile {
 public:
  using Entries = std::vector<std::pair<std::string, PrefValue>>;

  explicit PutOffFile(const std::string& savePath);
  ~PutOffFile();
  PutOffFile(const PutOffFile&) = delete;
  PutOffFile& operator=(const PutOffFile&) = delete;

  // Main thread. False when the file cannot be written.
  bool write(const PrefTable& prefs);
  void clear();
  // Checkpoint worker.
  void sync();
  // At opening: the keys it holds, if it is whole and was written beside this very save
  // file (not one since set aside or restored over).
  std::optional<Entries> read() const;

 private:
  bool open();

  std::string path_;
  uint64_t saveDevice_ = 0;
  uint64_t saveInode_ = 0;
  std::atomic<int> fd_ = -1;
  std::atomic<bool> unsynced_ = false;
  bool holdsKeys_ = false;
};

}  // namespace ot
