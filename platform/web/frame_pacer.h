#pragma once

namespace ot {

// Decides which of the browser's animation frames run a game frame, so a 90 or 120 Hz
// screen still gets the game's target rate: frames start on a steady beat, and a late
// frame moves the beat rather than hurrying the frames after it, as on the desktop.
class FramePacer {
 public:
  // now: seconds on the page's clock. True when a game frame is due; secondsSinceLast is then
  // the real time since the previous game frame (0 for the first).
  bool due(double now, int targetRate);
  double secondsSinceLast() const { return sinceLast_; }

 private:
  bool started_ = false;
  double next_ = 0;
  double last_ = 0;
  double sinceLast_ = 0;
};

}  // namespace ot
