#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/pad.h"

namespace ot {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // reference pixels of the canvas (CanvasLayout), origin at the screen's top left
  Vec2 deltaPosition;  // movement since the last frame
};

// Input state of the current frame, filled by the window or the console before the frame.
class Input {
 public:
  std::vector<Touch> touches;
  Vec2 pointerPosition;
  bool pointerHeld = false;
  bool pointerPressed = false;   // went down this frame
  bool pointerReleased = false;  // went up this frame
  float tilt = 0;                // sideways tilt of the phone, -1..1
  float wheelPinch = 0;          // desktop pinch (Ctrl+wheel), distance change this frame
  Pad pad;
  std::string typedText;  // what a keyboard typed this frame as text (UTF-8), beside its keys

  bool keyDown(const std::string& name) const { return keysDown_.count(name) > 0; }
  bool keyHeld(const std::string& name) const { return keysHeld_.count(name) > 0; }
  void pressKey(const std::string& name) {
    keysDown_.insert(name);
    keysHeld_.insert(name);
  }
  void releaseKey(const std::string& name) { keysHeld_.erase(name); }

  // Clears what only lasts one frame.
  void endFrame() {
    keysDown_.clear();
    pointerPressed = false;
    pointerReleased = false;
    wheelPinch = 0;
    typedText.clear();
    pad.endFrame();
  }

 private:
  std::set<std::string> keysDown_;
  std::set<std::string> keysHeld_;
};

}  // namespace ot
