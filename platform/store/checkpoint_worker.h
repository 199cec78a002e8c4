#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/store/put_off_file.h"
#include "platform/store/sqlite_connection.h"

namespace ot {

// Copies the WAL back into the save file on its own thread and connection, so the fsyncs
// a checkpoint needs never stall a frame. It also starts the WAL over itself after each
// full checkpoint: the connection that restarts the WAL syncs its new header, and that
// must not be the main thread's.
//
// The WAL is bounded by design, not by how soon this thread runs: from the moment a
// checkpoint is wanted the main thread puts its commits off until the worker has had the
// WAL guard (an unfair mutex would let back-to-back commits starve it), and once the WAL
// reaches kWalBoundPages it puts them off until the worker has started the WAL over. So
// the WAL never holds more than the bound plus one commit. A commit put off costs nothing
// on a kill: the frame writes the whole save to the put-off file instead.
class CheckpointWorker {
 public:
  // About 1 MB of WAL with 4 KB pages: time to fold it back into the file.
  static constexpr int kCheckpointPages = 256;
  // About 4 MB: no commit reaches the WAL past this until it has been started over.
  static constexpr int kWalBoundPages = 1024;
  // Put off at the bound this long, the player is told progress is not being saved.
  static constexpr std::chrono::seconds kStuckAtBound{5};

  // What a power cut can take is bounded by the interval: older commits are synced.
  CheckpointWorker(const std::string& path, std::chrono::milliseconds syncInterval);
  CheckpointWorker(const CheckpointWorker&) = delete;
  CheckpointWorker& operator=(const CheckpointWorker&) = delete;

  bool ok() const { return ok_; }
  // Returns at once; several requests before the worker wakes make one checkpoint.
  void request(CheckpointMode mode);
  // Returns once a checkpoint that started after this call has finished.
  void requestAndWait(CheckpointMode mode);

  // Held by the main thread for one commit. Empty while the worker wants the guard or holds
  // it, while the WAL is at its bound, or before the worker has made the WAL ready: the
  // commit is put off to a later frame instead of waiting.
  std::unique_lock<std::mutex> tryHoldWal();
  // The same for a flush, which may wait.
  std::unique_lock<std::mutex> holdWal() { return std::unique_lock(walGuard_); }
  // A commit reached the WAL, which now holds this many pages: the next interval ends with
  // a sync, and a large WAL asks for a checkpoint.
  void noteCommit(int walPages);
  bool atBound() const { return atBoundSince_.load() != 0; }
  // At the bound for longer than kStuckAtBound: the checkpoints keep failing.
  bool stuckAtBound() const;
  PutOffFile& putOff() { return putOff_; }

 private:
  uint64_t enqueue(CheckpointMode mode);
  void run(const std::stop_token& stop);
  bool due(const std::stop_token& stop, std::unique_lock<std::mutex>& lock);
  bool checkpoint(CheckpointMode mode);

  SqliteConnection connection_;
  PutOffFile putOff_;
  std::string restartWrite_;
  std::chrono::milliseconds syncInterval_;
  bool ok_ = false;
  std::mutex walGuard_;
  std::atomic<bool> unsynced_ = false;
  std::atomic<bool> walReady_ = false;
  std::atomic<bool> guardWanted_ = false;
  // Steady-clock ticks since the WAL reached its bound; 0 below it.
  std::atomic<int64_t> atBoundSince_ = 0;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable finished_;
  uint64_t requested_ = 0;
  uint64_t completed_ = 0;
  bool truncate_ = false;
  // Checkpoints in a row that left the WAL as it was; retried promptly while above 0.
  int failedRestarts_ = 0;
  // Last, so the thread is stopped and joined before the rest goes.
  std::jthread thread_;
};

}  // namespace ot
