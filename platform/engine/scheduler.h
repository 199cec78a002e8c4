#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/task.h"

namespace ot {

class Component;
class Time;

// Delayed calls and stepped tasks of all components, each owned by its component.
// Anything scheduled while the queue runs waits for a later frame.
class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();

  void invoke(Component* owner, std::string name, double delay, std::function<void()> fn);
  void startTask(Component* owner, Task task);
  void cancelInvokes(const Component* owner);
  void cancelTasks(const Component* owner);
  void cancelOwner(const Component* owner);
  bool isInvoking(const Component* owner, const std::string& name) const;

  // Runs the delayed calls that are due, then resumes the tasks that are due.
  void run();
  size_t taskCount() const { return tasks_.size() + incomingTasks_.size(); }

 private:
  struct DelayedCall {
    Component* owner;
    std::string name;
    double due;
    int64_t scheduledFrame;
    std::function<void()> fn;
  };
  struct RunningTask {
    Component* owner;
    Task::Handle handle;
    double wakeTime;
    int64_t scheduledFrame;
  };
  void schedule(RunningTask task);
  void collectFinished();

  const Time& time_;
  std::vector<DelayedCall> calls_;
  std::vector<DelayedCall> incomingCalls_;
  std::vector<RunningTask> tasks_;
  std::vector<RunningTask> incomingTasks_;
  bool running_ = false;
};

}  // namespace ot
