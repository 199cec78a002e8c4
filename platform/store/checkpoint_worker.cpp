#include "platform/store/checkpoint_worker.h"

#include <algorithm>

namespace ot {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kWalSizeLimit = "PRAGMA journal_size_limit=1048576";
// A checkpoint that could not restart the WAL (a snapshot reading it, a failed write) is
// tried again this soon, then less and less often while it keeps failing.
constexpr std::chrono::milliseconds kFirstRetry{2};
constexpr std::chrono::milliseconds kLongestRetry{100};

}  // namespace

CheckpointWorker::CheckpointWorker(const std::string& path, std::chrono::milliseconds syncInterval)
    : connection_(path), putOff_(path), syncInterval_(syncInterval) {
  connection_.setBusyTimeout(kBusyTimeoutMs);
  // A connection only learns the file is in WAL mode once it has read it; until then a
  // checkpoint does nothing. FULL makes this connection's own commits sync, on this thread.
  ok_ = connection_.ok() && connection_.queryText("PRAGMA journal_mode") == "wal" &&
        connection_.exec("PRAGMA synchronous=FULL") && connection_.exec(kWalSizeLimit);
  connection_.trackWalPages();
  // Rewriting the schema version with its own value changes nothing but is a real commit:
  // the cheapest write that makes this connection the one to restart the WAL.
  restartWrite_ = "PRAGMA user_version=" + std::to_string(connection_.queryInt("PRAGMA user_version").value_or(0));
  // The first job starts a fresh or fully copied WAL over; frames put their commits off
  // until it is done rather than wait for it, so opening never waits for a sync.
  if (ok_) {
    enqueue(CheckpointMode::Passive);
  }
  thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

void CheckpointWorker::request(CheckpointMode mode) {
  guardWanted_.store(true);
  enqueue(mode);
  wake_.notify_one();
}

void CheckpointWorker::requestAndWait(CheckpointMode mode) {
  const uint64_t ticket = enqueue(mode);
  wake_.notify_one();
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return completed_ >= ticket; });
}

uint64_t CheckpointWorker::enqueue(CheckpointMode mode) {
  std::lock_guard lock(mutex_);
  truncate_ = truncate_ || mode == CheckpointMode::Truncate;
  return ++requested_;
}

void CheckpointWorker::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (due(stop, lock)) {
    const uint64_t ticket = requested_;
    const CheckpointMode mode = truncate_ ? CheckpointMode::Truncate : CheckpointMode::Passive;
    truncate_ = false;
    lock.unlock();
    const bool restarted = checkpoint(mode);
    lock.lock();
    completed_ = ticket;
    failedRestarts_ = restarted ? 0 : failedRestarts_ + 1;
    finished_.notify_all();
  }
}

// Wakes for a request, when an interval passed with commits not yet synced, or to try a
// restart that failed again.
bool CheckpointWorker::due(const std::stop_token& stop, std::unique_lock<std::mutex>& lock) {
  while (!stop.stop_requested()) {
    const std::chrono::milliseconds wait =
        failedRestarts_ > 0 ? std::min(kLongestRetry, kFirstRetry * (1 << std::min(failedRestarts_, 8)))
                            : syncInterval_;
    if (wake_.wait_for(lock, stop, wait, [&] { return requested_ > completed_; })) {
      return true;
    }
    if (failedRestarts_ > 0 || unsynced_.load(std::memory_order_relaxed)) {
      return true;
    }
  }
  return false;
}

}  // namespace ot
