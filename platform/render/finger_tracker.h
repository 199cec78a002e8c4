#pragma once
#include <map>
#include <vector>

#include "platform/engine/input.h"

namespace ot {

// The fingers on the screen between two frames, in canvas pixels, turned into the frame's
// touches with their phases. Shared by every platform layer: each one only says where its
// mouse and touch points went down, moved and came up.
class FingerTracker {
 public:
  void down(int id, Vec2 canvasPoint);
  void moved(int id, Vec2 canvasPoint);
  void up(int id, Vec2 canvasPoint);
  // The lowest id no finger holds, for a new touch point.
  int freeId() const;
  bool holds(int id) const { return fingers_.count(id) > 0; }
  // The touches of the coming frame; fingers that ended are forgotten afterwards.
  std::vector<Touch> takeFrame();

 private:
  struct Finger {
    Vec2 position;
    Vec2 reported;
    bool began = true;
    bool ended = false;
  };

  std::map<int, Finger> fingers_;
};

}  // namespace ot
