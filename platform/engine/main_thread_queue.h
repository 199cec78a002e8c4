#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace ot {

// Work posted from any thread (the ads SDK's callbacks) runs on the main thread at the
// start of the next frame, before any component touches game state.
class MainThreadQueue {
 public:
  void post(std::function<void()> work);
  void drain();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace ot
