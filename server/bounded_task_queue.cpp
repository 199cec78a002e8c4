/*
 * A fixed set of threads takes jobs from one deque under one lock, and a full deque blocks whoever
 * calls enqueue. Producers and workers wait on the same condition variable, hence notify_all
 * throughout.
 */
#include "server/bounded_task_queue.h"

namespace ot::server {

BoundedTaskQueue::BoundedTaskQueue(size_t workers, size_t mostWaiting) : mostWaiting_(mostWaiting) {
  for (size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

BoundedTaskQueue::~BoundedTaskQueue() { shutdown(); }

void BoundedTaskQueue::enqueue(std::function<void()> job) {
  std::unique_lock hold(lock_);
  changed_.wait(hold, [this] { return jobs_.size() < mostWaiting_ || stopping_; });
  jobs_.push_back(std::move(job));
  changed_.notify_all();
}

// The jobs already waiting still run: each one closes its connection.
void BoundedTaskQueue::shutdown() {
  {
    std::lock_guard hold(lock_);
    if (stopping_ && workers_.empty()) return;
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
}

void BoundedTaskQueue::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock hold(lock_);
      changed_.wait(hold, [this] { return !jobs_.empty() || stopping_; });
      // Jobs can be missing here only when stopping, so a worker drains the queue before it exits.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // A slot is free again. The job runs outside the lock.
    changed_.notify_all();
    job();
  }
}

}  // namespace ot::server
