#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace ot {

// The network's own thread: runs each piece of work once the game's unscaled clock has
// reached its due time. The clock only moves when the game says so, so latencies count
// game time, not machine time.
//
// In lockstep (headless runs and tests) work runs only inside settle(), between two frames,
// which makes every run exact. Otherwise (the window) it runs as soon as it is due and the
// game never waits for it.
class DeliveryThread {
 public:
  explicit DeliveryThread(bool lockstep);
  ~DeliveryThread();
  DeliveryThread(const DeliveryThread&) = delete;
  DeliveryThread& operator=(const DeliveryThread&) = delete;

  // Any thread, including the delivery thread itself.
  void postAt(double due, std::function<void()> work);
  void postNow(std::function<void()> work) { postAt(clock(), std::move(work)); }
  double clock() const;

  void advanceClock(double unscaledNow);
  // Lockstep only: runs everything due by now (also work that work posts) and returns when
  // the thread is idle again; returns at once when nothing is due.
  void settle();

 private:
  void run();
  bool hasDue() const { return !pending_.empty() && pending_.begin()->first.first <= clock_ + kEpsilon; }

  static constexpr double kEpsilon = 1e-9;
  const bool lockstep_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;
  // (due, order of posting) keeps equal due times in posting order.
  std::map<std::pair<double, uint64_t>, std::function<void()>> pending_;
  uint64_t posted_ = 0;
  double clock_ = 0;
  bool passAsked_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace ot
