#pragma once
#include <map>
#include <string>

#include "platform/engine/input.h"
#include "platform/render/finger_tracker.h"
#include "platform/render/key_steering.h"

namespace ot {

// Turns the page's pointer, keyboard and device-orientation events into the engine's input.
// Every pointer (mouse, finger, pen) is a finger with the next free id, so two fingers give
// the garage its pinch; the primary pointer is also the pointer, as a phone's first finger
// is. Held arrow keys tilt as on the desktop and win over the sensor while they steer.
class PageInput {
 public:
  void pointerDown(Input& input, int pointerId, bool primary, Vec2 canvasPoint);
  void pointerMoved(Input& input, int pointerId, bool primary, Vec2 canvasPoint);
  // Lifted or cancelled (the browser took the touch over).
  void pointerUp(Input& input, int pointerId, bool primary, Vec2 canvasPoint);
  void key(Input& input, const std::string& domKey, bool down, bool repeat);
  void orientation(double beta, double gamma, int screenAngle);
  // Fills the touches, pointer and tilt of the coming frame of dt seconds.
  void prepareFrame(Input& input, double dt);

 private:
  FingerTracker fingers_;
  std::map<int, int> fingerOfPointer_;
  KeySteering keys_;
  float sensorTilt_ = 0;
  bool primaryHeld_ = false;
};

}  // namespace ot
