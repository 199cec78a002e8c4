/*
 * Runs timed work on one thread, taking it from a queue sorted by due time. Posting fills the
 * queue, moving the clock makes entries due, and run() drains them, woken by settle() in lockstep
 * and by posts and clock moves otherwise. One mutex guards the queue, clock and flags.
 */
#include "platform/ads/delivery_thread.h"

namespace ot {

DeliveryThread::DeliveryThread(bool lockstep) : lockstep_(lockstep), thread_([this] { run(); }) {}

DeliveryThread::~DeliveryThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Work still queued is dropped; only a piece already running is finished.
  wake_.notify_all();
  thread_.join();
}

void DeliveryThread::postAt(double due, std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    pending_.emplace(std::make_pair(due, posted_++), std::move(work));
  }
  if (!lockstep_) wake_.notify_one();
}

double DeliveryThread::clock() const {
  std::lock_guard lock(mutex_);
  return clock_;
}

void DeliveryThread::advanceClock(double unscaledNow) {
  {
    std::lock_guard lock(mutex_);
    if (unscaledNow > clock_) clock_ = unscaledNow;
  }
  if (!lockstep_) wake_.notify_one();
}

void DeliveryThread::settle() {
  std::unique_lock lock(mutex_);
  // A pass with nothing due would run nothing: skip the round trip to the thread.
  if (!lockstep_ || !hasDue()) return;
  passAsked_ = true;
  wake_.notify_one();
  // run() clears passAsked_ only after the queue holds nothing due.
  settled_.wait(lock, [this] { return !passAsked_ || stopping_; });
}

void DeliveryThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || (lockstep_ ? passAsked_ : hasDue()); });
    if (stopping_) break;
    while (hasDue() && !stopping_) {
      auto first = pending_.begin();
      std::function<void()> work = std::move(first->second);
      pending_.erase(first);
      // Unlocked so that work can itself call postAt() or clock(), which take the mutex.
      lock.unlock();
      work();
      work = nullptr;  // captured state goes on this thread, outside the lock
      lock.lock();
    }
    passAsked_ = false;
    settled_.notify_all();
  }
  passAsked_ = false;
  settled_.notify_all();
}

}  // namespace ot
