#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/store/sqlite_connection.h"

namespace ot {

// Copies the WAL back into the save file on its own thread and connection, so the fsyncs
// a checkpoint needs never stall a frame. It also starts the WAL over itself after each
// full checkpoint: the connection that restarts the WAL syncs its new header, and that
// must not be the main thread's.
class CheckpointWorker {
 public:
  // What a power cut can take is bounded by the interval: older commits are synced.
  CheckpointWorker(const std::string& path, std::chrono::milliseconds syncInterval);
  CheckpointWorker(const CheckpointWorker&) = delete;
  CheckpointWorker& operator=(const CheckpointWorker&) = delete;

  bool ok() const { return ok_; }
  // Returns at once; several requests before the worker wakes make one checkpoint.
  void request(CheckpointMode mode);
  // Returns once a checkpoint that started after this call has finished.
  void requestAndWait(CheckpointMode mode);

  // Held by the main thread for one commit. Empty while the worker checkpoints or restarts
  // the WAL, or has not yet made it ready: the commit is put off to a later frame instead
  // of waiting.
  std::unique_lock<std::mutex> tryHoldWal();
  // The same for a flush, which may wait.
  std::unique_lock<std::mutex> holdWal() { return std::unique_lock(walGuard_); }
  // A commit reached the WAL: the next interval ends with a sync.
  void noteCommit() { unsynced_.store(true, std::memory_order_relaxed); }

 private:
  uint64_t enqueue(CheckpointMode mode);
  void run(const std::stop_token& stop);
  bool due(const std::stop_token& stop, std::unique_lock<std::mutex>& lock);
  void checkpoint(CheckpointMode mode);

  SqliteConnection connection_;
  std::string restartWrite_;
  std::chrono::milliseconds syncInterval_;
  bool ok_ = false;
  std::mutex walGuard_;
  std::atomic<bool> unsynced_ = false;
  std::atomic<bool> walReady_ = false;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable finished_;
  uint64_t requested_ = 0;
  uint64_t completed_ = 0;
  bool truncate_ = false;
  // Last, so the thread is stopped and joined before the rest goes.
  std::jthread thread_;
};

}  // namespace ot
