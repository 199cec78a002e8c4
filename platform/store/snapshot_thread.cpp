#include "platform/store/snapshot_taker.h"

namespace ot {

void SnapshotTaker::startWorker() {
  thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

// The job is only touched under the mutex by pump and finish, which leave it alone in this
// mode, so the worker runs it unlocked.
void SnapshotTaker::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [&] { return job_ != nullptr; })) {
    SnapshotJob* job = job_.get();
    lock.unlock();
    const SnapshotJob::Progress progress = job->finish();
    lock.lock();
    outcome_ = outcomeOf(*job, progress);
    job_.reset();
    ended_.notify_all();
  }
}

}  // namespace ot
