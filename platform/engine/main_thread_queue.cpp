/*
 * Passes callables from posting threads to the draining thread, in posting order, through one
 * mutex-guarded vector.
 */
#include "platform/engine/main_thread_queue.h"

namespace ot {

void MainThreadQueue::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  // Runs unlocked, so work may post more; that waits for the next drain.
  for (auto& work : batch) work();
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace ot
