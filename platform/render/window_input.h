#pragma once
#include <SDL2/SDL.h>

#include <map>

#include "platform/engine/engine.h"
#include "platform/engine/event_system.h"
#include "platform/render/finger_tracker.h"
#include "platform/render/key_steering.h"

namespace ot {

// Turns the window's SDL events into the engine's input: the mouse is finger 0, touch
// fingers take the next free ids (two give a pinch), Ctrl+wheel is a pinch, the plain
// wheel scrolls the view under the pointer, the arrow keys tilt (eased) and are held as
// keys, and the game's other keys are pressed by name.
class WindowInput {
 public:
  static constexpr float kWheelPinch = 40.0f;   // pinch distance per wheel notch
  static constexpr float kWheelScroll = 60.0f;  // scroll distance per wheel notch

  // toScreen converts window coordinates to pixels of the engine's screen (high-density
  // displays, a frame drawn smaller than the window).
  void handle(const SDL_Event& event, Engine& engine, EventSystem& events, Vec2 toScreen, Vec2 windowSize);
  // Fills the touches, pointer and tilt of the coming frame of dt seconds.
  void prepareFrame(Input& input, double dt);

 private:
  void handleKey(const SDL_KeyboardEvent& key, Input& input);

  FingerTracker fingers_;
  std::map<SDL_FingerID, int> touchIds_;
  bool mouseHeld_ = false;
  KeySteering keys_;
};

}  // namespace ot
