#include "platform/store/checkpoint_worker.h"

// What the main thread and the checkpoints share, with or without a worker thread.
namespace ot {

std::unique_lock<std::mutex> CheckpointWorker::tryHoldWal() {
  if (!walReady_.load(std::memory_order_acquire)) {
    return {};
  }
  return std::unique_lock(walGuard_, std::try_to_lock);
}

// The checkpoint syncs the WAL before it copies it, so every commit made so far is safe
// from a power cut once it returns.
void CheckpointWorker::checkpoint(CheckpointMode mode) {
  std::lock_guard wal(walGuard_);
  unsynced_.store(false, std::memory_order_relaxed);
  if (connection_.checkpoint(mode).copiedAll()) {
    connection_.exec(restartWrite_);
  }
  walReady_.store(true, std::memory_order_release);
}

}  // namespace ot
