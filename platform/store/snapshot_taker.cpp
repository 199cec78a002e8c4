/*
 * Hands a single job slot between the caller and whoever runs the job, under one mutex. A filled
 * slot means busy; when the job ends, its outcome is stored and the slot emptied.
 */
#include "platform/store/snapshot_taker.h"

#include <utility>

namespace ot {

SnapshotTaker::SnapshotTaker(std::string savePath, Mode mode) : savePath_(std::move(savePath)), mode_(mode) {
  if (mode_ == Mode::Worker) startWorker();
}

void SnapshotTaker::start(SnapshotTime time) {
  {
    std::lock_guard lock(mutex_);
    if (job_) return;
    job_ = std::make_unique<SnapshotJob>(savePath_, time);
  }
  // Notified after the lock is released, so the woken worker need not wait for it.
  wake_.notify_one();
}

bool SnapshotTaker::busy() const {
  std::lock_guard lock(mutex_);
  return job_ != nullptr;
}

std::optional<SnapshotTaker::Outcome> SnapshotTaker::pump() {
  std::lock_guard lock(mutex_);
  if (mode_ == Mode::MainThreadSlices && job_) {
    const SnapshotJob::Progress progress = job_->step();
    if (progress != SnapshotJob::Progress::Running) {
      outcome_ = outcomeOf(*job_, progress);
      job_.reset();
    }
  }
  // Taking the outcome clears it, so each one is reported once.
  return std::exchange(outcome_, std::nullopt);
}

std::optional<SnapshotTaker::Outcome> SnapshotTaker::finish() {
  std::unique_lock lock(mutex_);
  if (mode_ == Mode::Worker) {
    // The wait releases the mutex, which the worker needs to store its outcome and empty the slot.
    ended_.wait(lock, [&] { return job_ == nullptr; });
  } else if (job_) {
    outcome_ = outcomeOf(*job_, job_->finish());
    job_.reset();
  }
  return std::exchange(outcome_, std::nullopt);
}

SnapshotTaker::Outcome SnapshotTaker::outcomeOf(const SnapshotJob& job, SnapshotJob::Progress progress) {
  if (progress == SnapshotJob::Progress::Done) return {true, "took a snapshot of the save: " + job.destination()};
  return {false, "could not take a snapshot of the save: " + job.error()};
}

}  // namespace ot
