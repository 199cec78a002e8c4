#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ot {

// Tells when the save's files (the database and its journals) changed since they last
// reached the browser's storage, so the page copies them there only after a frame that
// committed, and one copy at a time. A copy that failed leaves them due again.
class SaveSyncWatch {
 public:
  explicit SaveSyncWatch(std::vector<std::string> paths);

  // Files changed since the last finished copy and no copy is running.
  bool due() const;
  // A copy of the files as they are now starts.
  void started();
  void finished(bool ok);
  bool running() const { return running_; }

 private:
  struct FileMark {
    bool exists = false;
    int64_t size = 0;
    int64_t modified = 0;
    uint32_t crc = 0;
    bool operator==(const FileMark&) const = default;
  };
  std::vector<FileMark> marks() const;
  static uint32_t contentsCrc(const std::string& path);

  std::vector<std::string> paths_;
  std::vector<FileMark> stored_;
  std::vector<FileMark> copying_;
  bool running_ = false;
};

}  // namespace ot
