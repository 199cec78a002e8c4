#include "platform/web/save_sync_watch.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "platform/store/crc32.h"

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

// The browser's file system keeps whole seconds of a file's time, and a WAL that starts
// over keeps its size, so a change is told by the files' contents. A folder is marked by
// its time alone.
std::vector<SaveSyncWatch::FileMark> SaveSyncWatch::marks() const {
  std::vector<FileMark> found;
  for (const std::string& path : paths_) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
      found.push_back({});
      continue;
    }
    int64_t modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    found.push_back(
        {true, static_cast<int64_t>(info.st_size), modified, S_ISREG(info.st_mode) ? contentsCrc(path) : 0});
  }
  return found;
}

uint32_t SaveSyncWatch::contentsCrc(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return crc32Of(bytes);
}

}  // namespace ot
