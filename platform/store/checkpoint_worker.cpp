#include "platform/store/checkpoint_worker.h"

namespace ot {
namespace {

constexpr int kBusyTimeoutMs = 2000;

}  // namespace

CheckpointWorker::CheckpointWorker(const std::string& path) : connection_(path) {
  connection_.setBusyTimeout(kBusyTimeoutMs);
  // A connection only learns the file is in WAL mode once it has read it; until then a
  // checkpoint does nothing.
  ok_ = connection_.ok() && connection_.queryText("PRAGMA journal_mode") == "wal";
  thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

void CheckpointWorker::request(CheckpointMode mode) {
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

void CheckpointWorker::run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [&] { return requested_ > completed_; })) {
    const uint64_t ticket = requested_;
    const CheckpointMode mode = truncate_ ? CheckpointMode::Truncate : CheckpointMode::Passive;
    truncate_ = false;
    lock.unlock();
    connection_.checkpoint(mode);
    lock.lock();
    completed_ = ticket;
    finished_.notify_all();
  }
}

}  // namespace ot
