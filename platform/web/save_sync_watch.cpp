/*
 * Detects changes by comparing the existence, size and modification time of each path with the
 * marks of the last stored copy.
 */
#include "platform/web/save_sync_watch.h"

#include <sys/stat.h>

namespace ot {

SaveSyncWatch::SaveSyncWatch(std::vector<std::string> paths) : paths_(std::move(paths)) {
  // What is there at start came from the browser's storage.
  stored_ = marks();
}

bool SaveSyncWatch::due() const { return !running_ && marks() != stored_; }

void SaveSyncWatch::started() {
  // Marked at the start, so a write made during the copy still differs from stored_ afterwards and
  // makes the files due again.
  copying_ = marks();
  running_ = true;
}

void SaveSyncWatch::finished(bool ok) {
  running_ = false;
  if (ok) stored_ = copying_;
}

std::vector<SaveSyncWatch::FileMark> SaveSyncWatch::marks() const {
  std::vector<FileMark> found;
  for (const std::string& path : paths_) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
      // A missing file keeps its place in the list, so marks compare path by path and creating or
      // deleting a file counts as a change.
      found.push_back({});
      continue;
    }
    int64_t modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    found.push_back({true, static_cast<int64_t>(info.st_size), modified});
  }
  return found;
}

}  // namespace ot
