/*
 * Finger events collect in a map by id as they arrive, and takeFrame turns them into one touch per
 * finger with a single phase. Several moves between two frames therefore merge into one position
 * and one delta.
 */
#include "platform/render/finger_tracker.h"

namespace ot {

void FingerTracker::down(int id, Vec2 p) { fingers_[id] = Finger{p, p, true, false}; }

// An id that is not held is ignored here and in up().
void FingerTracker::moved(int id, Vec2 p) {
  if (auto it = fingers_.find(id); it != fingers_.end()) it->second.position = p;
}

void FingerTracker::up(int id, Vec2 p) {
  if (auto it = fingers_.find(id); it != fingers_.end()) {
    it->second.position = p;
    it->second.ended = true;
  }
}

int FingerTracker::freeId() const {
  int id = 0;
  while (fingers_.count(id)) ++id;
  return id;
}

std::vector<Touch> FingerTracker::takeFrame() {
  std::vector<Touch> touches;
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    Finger& f = it->second;
    TouchPhase phase = TouchPhase::Stationary;
    if (f.began)
      phase = TouchPhase::Began;  // a finger lifted in the frame it landed ends in the next
    else if (f.ended)
      phase = TouchPhase::Ended;
    else if (!(f.position == f.reported))
      phase = TouchPhase::Moved;
    touches.push_back({it->first, phase, f.position, f.position - f.reported});
    // The next delta starts here; without this a resting finger would keep reporting Moved.
    f.reported = f.position;
    bool finished = phase == TouchPhase::Ended;
    f.began = false;
    it = finished ? fingers_.erase(it) : std::next(it);
  }
  return touches;
}

}  // namespace ot
