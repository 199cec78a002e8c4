#include "platform/ads/delivery_thread.h"

// The web build runs on one thread: the network's work runs on the game's own thread, at the
// moments the desktop's delivery thread would be woken for it, so lockstep runs stay exact.
namespace ot {

DeliveryThread::DeliveryThread(bool lockstep) : lockstep_(lockstep) {}

DeliveryThread::~DeliveryThread() { stopping_ = true; }

void DeliveryThread::postAt(double due, std::function<void()> work) {
  pending_.emplace(std::make_pair(due, posted_++), std::move(work));
}

double DeliveryThread::clock() const { return clock_; }

void DeliveryThread::advanceClock(double unscaledNow) {
  if (unscaledNow > clock_) clock_ = unscaledNow;
  if (!lockstep_) run();
}

void DeliveryThread::settle() {
  if (!lockstep_) return;
  passAsked_ = true;
  run();
  passAsked_ = false;
}

// Work may post more work, due at once or later; each piece leaves the queue before it runs.
void DeliveryThread::run() {
  while (hasDue() && !stopping_) {
    auto first = pending_.begin();
    std::function<void()> work = std::move(first->second);
    pending_.erase(first);
    work();
  }
}

}  // namespace ot
