/*
 * Holds delayed calls and suspended coroutines, and run() fires those that are due. While run()
 * walks the main lists, new entries go to the incoming lists and cancelling only nulls the owner,
 * so the vectors being walked never grow or shrink. A null owner marks an entry as finished or
 * cancelled, and collectFinished sweeps those out and merges the incoming entries.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace ot {

Scheduler::~Scheduler() {
  for (auto& t : tasks_)
    if (t.handle) t.handle.destroy();
  for (auto& t : incomingTasks_)
    if (t.handle) t.handle.destroy();
}

void Scheduler::invoke(Component* owner, std::string name, double delay, std::function<void()> fn) {
  DelayedCall call{owner, std::move(name), time_.time() + delay, time_.frameCount(), std::move(fn)};
  (running_ ? incomingCalls_ : calls_).push_back(std::move(call));
}

void Scheduler::startTask(Component* owner, Task task) {
  Task::Handle handle = task.release();
  if (!handle) return;
  // The coroutine starts suspended, so its first step runs here, inside startTask. One that
  // finishes without waiting is never queued.
  handle.resume();
  if (handle.done()) {
    handle.destroy();
    return;
  }
  schedule({owner, handle, 0, 0});
}

void Scheduler::schedule(RunningTask task) {
  // The last co_await left waitSeconds in the promise: at time 10, wait(0.5) gives a wake time of
  // 10.5.
  task.wakeTime = time_.time() + task.handle.promise().waitSeconds;
  task.scheduledFrame = time_.frameCount();
  (running_ ? incomingTasks_ : tasks_).push_back(task);
}

void Scheduler::cancelInvokes(const Component* owner) {
  for (auto* list : {&calls_, &incomingCalls_})
    for (auto& c : *list)
      if (c.owner == owner) c.owner = nullptr;
}

void Scheduler::cancelTasks(const Component* owner) {
  for (auto* list : {&tasks_, &incomingTasks_})
    for (auto& t : *list)
      if (t.owner == owner) t.owner = nullptr;
  // During run() the sweep waits, since a task may be cancelling its own owner and its frame must
  // not be destroyed while it executes.
  if (!running_) collectFinished();
}

void Scheduler::cancelOwner(const Component* owner) {
  cancelInvokes(owner);
  cancelTasks(owner);
}

bool Scheduler::isInvoking(const Component* owner, const std::string& name) const {
  auto match = [&](const DelayedCall& c) { return c.owner == owner && c.name == name; };
  return std::any_of(calls_.begin(), calls_.end(), match) ||
         std::any_of(incomingCalls_.begin(), incomingCalls_.end(), match);
}

void Scheduler::run() {
  running_ = true;
  const int64_t frame = time_.frameCount();
  const double now = time_.time();
  for (size_t i = 0; i < calls_.size(); ++i) {
    DelayedCall& call = calls_[i];
    // The frame test holds back even a zero delay: a call made in frame 7 runs in frame 8 at the
    // earliest.
    if (!call.owner || call.scheduledFrame >= frame || call.due > now) continue;
    // Moved out and marked done before it runs, so isInvoking no longer counts this call and fn
    // can schedule the same name again.
    auto fn = std::move(call.fn);
    call.owner = nullptr;
    fn();
  }
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RunningTask& task = tasks_[i];
    if (!task.owner || task.scheduledFrame >= frame || task.wakeTime > now) continue;
    task.handle.resume();
    if (task.handle.done()) {
      task.owner = nullptr;
    } else {
      task.wakeTime = time_.time() + task.handle.promise().waitSeconds;
      task.scheduledFrame = frame;
    }
  }
  running_ = false;
  collectFinished();
}

void Scheduler::collectFinished() {
  std::erase_if(calls_, [](const DelayedCall& c) { return !c.owner; });
  for (auto& c : incomingCalls_)
    if (c.owner) calls_.push_back(std::move(c));
  incomingCalls_.clear();
  std::erase_if(tasks_, [](RunningTask& t) {
    if (t.owner) return false;
    // The handle does not free the coroutine by itself, so dropping the entry without this would
    // leak its frame.
    t.handle.destroy();
    return true;
  });
  for (auto& t : incomingTasks_) {
    if (t.owner)
      tasks_.push_back(t);
    else
      t.handle.destroy();
  }
  incomingTasks_.clear();
}

}  // namespace ot
