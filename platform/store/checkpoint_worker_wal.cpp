#include "platform/store/checkpoint_worker.h"

// What the main thread and the checkpoints share, with or without a worker thread.
namespace ot {
namespace {

int64_t steadyTicks() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

}  // namespace

std::unique_lock<std::mutex> CheckpointWorker::tryHoldWal() {
  if (!walReady_.load(std::memory_order_acquire) || guardWanted_.load() || atBound()) {
    return {};
  }
  return std::unique_lock(walGuard_, std::try_to_lock);
}

// Called with the guard held, so the worker's restart and this never cross.
void CheckpointWorker::noteCommit(int walPages) {
  unsynced_.store(true, std::memory_order_relaxed);
  if (walPages >= kWalBoundPages && !atBound()) {
    atBoundSince_.store(std::max<int64_t>(1, steadyTicks()));
  }
}

bool CheckpointWorker::stuckAtBound() const {
  const int64_t since = atBoundSince_.load();
  return since != 0 && std::chrono::steady_clock::duration(steadyTicks() - since) > kStuckAtBound;
}

// The checkpoint syncs the WAL before it copies it, so every commit made so far is safe
// from a power cut once it returns; the put-off file is synced just before, so it is never
// older than what the WAL holds. The WAL has started over when the restart write is its
// only frame: a reader still using the old frames makes that write append instead.
bool CheckpointWorker::checkpoint(CheckpointMode mode) {
  guardWanted_.store(true);
  std::lock_guard wal(walGuard_);
  guardWanted_.store(false);
  unsynced_.store(false, std::memory_order_relaxed);
  putOff_.sync();
  const bool restarted =
      connection_.checkpoint(mode).copiedAll() && connection_.exec(restartWrite_) && connection_.walPages() == 1;
  if (restarted) {
    atBoundSince_.store(0);
  }
  walReady_.store(true, std::memory_order_release);
  return restarted;
}

}  // namespace ot
