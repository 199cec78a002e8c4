#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

struct sqlite3_vfs;

namespace ot::test {

// A VFS wrapping the default one, registered as the default while it lives, so every
// connection the store opens goes through it. It sees every write, truncate and sync:
// - it counts them per thread (which thread syncs, which writes the save file itself,
//   which takes locks and which sleeps waiting for one);
// - it keeps each file as the disk holds it after its last sync plus the operations
//   since, so a power cut can be simulated: `cut()` stops all further I/O, and
//   `writeImagesAfterCut()` leaves on disk the synced bytes with a random part of the
//   unsynced ones, some dropped and some torn.
// Syncs are modelled only, never passed to the disk, which keeps the tests fast; a sync
// delay makes each one take as long as on a slow phone's flash instead.
class TestVfs {
 public:
  struct ThreadCounts {
    int syncs = 0;
    int saveFileWrites = 0;   // writes to the database file itself: checkpoint work
    int walHeaderWrites = 0;  // the WAL starting over
    int lockCalls = 0;        // WAL-index and file lock requests: at most one system call each
    int lockRefusals = 0;     // locks another connection held
    int busyWaits = 0;        // sleeps while waiting for another connection
  };

  TestVfs();
  ~TestVfs();
  TestVfs(const TestVfs&) = delete;
  TestVfs& operator=(const TestVfs&) = delete;

  // Counts of one thread since the VFS was made.
  ThreadCounts countsOf(std::thread::id thread) const;
  ThreadCounts allThreads() const;
  // Number of writes so far, over all files and threads.
  uint64_t writeCount() const;
  // The number of writes that had been issued when the last completed WAL sync began:
  // everything up to there must survive a power cut.
  uint64_t writesCoveredByLastWalSync() const;

  // While set, every write to the save or its journals fails as on a full disk, and so does
  // growing the shared-memory index.
  void setDiskFull(bool full);
  bool diskFull() const;

  // Every later sync of the save or its journals takes this long, on the thread that asked.
  void setSyncDelay(std::chrono::milliseconds delay);

  // The power goes off now, or as the write with this number is issued.
  void cut();
  void cutAtWrite(uint64_t writeNumber);
  bool isCut() const;
  // Once the connections are closed: puts the post-cut bytes of every file on disk, drops
  // the shared-memory index (it does not survive a reboot) and switches the power back on.
  void writeImagesAfterCut(std::mt19937& random);

  // Used by the wrapped files.
  struct FileModel;
  sqlite3_vfs* base() const { return real_; }
  FileModel* modelOnOpen(const std::string& path, int flags);
  bool recordWrite(FileModel& file, int64_t offset, const void* data, int size);
  bool recordTruncate(FileModel& file, int64_t size);
  bool recordSync(FileModel& file);
  void waitAsASlowSync() const;
  bool recordDelete(const std::string& path);
  void recordLock(int result);
  void recordBusyWait();

 private:
  FileModel& modelFor(const std::string& path);

  mutable std::mutex mutex_;
  std::unique_ptr<sqlite3_vfs> vfs_;
  sqlite3_vfs* real_ = nullptr;
  std::map<std::string, std::unique_ptr<FileModel>> files_;
  std::map<std::thread::id, ThreadCounts> counts_;
  uint64_t writes_ = 0;
  uint64_t coveredBySync_ = 0;
  uint64_t cutAt_ = UINT64_MAX;
  bool cut_ = false;
  bool diskFull_ = false;
  std::chrono::milliseconds syncDelay_{0};
};

}  // namespace ot::test
