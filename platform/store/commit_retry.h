#pragma once

#include <algorithm>

namespace ot {

// After a failed commit the store waits 1, 2, 4, ... frames, up to about 2 s, before it
// tries again: a full disk costs one attempt now and then, not one every frame.
class CommitRetry {
 public:
  static constexpr int kLongestWaitFrames = 128;

  bool failing() const { return failures_ > 0; }
  int failures() const { return failures_; }

  // Called once a frame that has changes to commit.
  bool due() {
    if (framesToWait_ == 0) {
      return true;
    }
    --framesToWait_;
    return false;
  }

  void failed() {
    framesToWait_ = std::min(kLongestWaitFrames, 1 << std::min(failures_, 7));
    ++failures_;
  }

  void succeeded() {
    failures_ = 0;
    framesToWait_ = 0;
  }

 private:
  int failures_ = 0;
  int framesToWait_ = 0;
};

}  // namespace ot
