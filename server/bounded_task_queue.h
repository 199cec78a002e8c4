#pragma once
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ot::server {

// httplib's worker pool, with a cap on the connections waiting for a worker: past it the
// listening thread waits, the system's backlog fills and new connections are turned away
// there, so a flood cannot grow the server's memory.
class BoundedTaskQueue : public httplib::TaskQueue {
 public:
  BoundedTaskQueue(size_t workers, size_t mostWaiting);
  ~BoundedTaskQueue() override;
  BoundedTaskQueue(const BoundedTaskQueue&) = delete;
  BoundedTaskQueue& operator=(const BoundedTaskQueue&) = delete;

  void enqueue(std::function<void()> job) override;
  void shutdown() override;

 private:
  void work();

  size_t mostWaiting_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> workers_;
  std::mutex lock_;
  std::condition_variable changed_;
  bool stopping_ = false;
};

}  // namespace ot::server
