/*
 * Feeds SDL events into the engine's input in two steps: handle takes events as they arrive, and
 * prepareFrame then publishes the finger, pointer and tilt state for the frame. Mouse and touch
 * share one finger tracker, and every position goes from window units through screen pixels to the
 * canvas layout.
 */
#include "platform/render/window_input.h"

#include "platform/engine/canvas_layout.h"
#include "platform/render/key_names.h"

namespace ot {

namespace {
constexpr int kMouseFinger = 0;
}

void WindowInput::handle(const SDL_Event& e, Engine& engine, EventSystem& events, Vec2 toScreen, Vec2 windowSize) {
  const CanvasLayout layout = CanvasLayout::of(engine.screen());
  auto fromWindow = [&](float x, float y) { return layout.fromPixels({x * toScreen.x, y * toScreen.y}); };
  Input& input = engine.input();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event; taking those would count one finger twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      mouseHeld_ = true;
      input.pointerPressed = true;
      fingers_.down(kMouseFinger, fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return;
    case SDL_MOUSEBUTTONUP:
      // A release whose press was not taken above is dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) return;
      mouseHeld_ = false;
      input.pointerReleased = true;
      fingers_.up(kMouseFinger, fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      input.pointerPosition = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      if (mouseHeld_) fingers_.moved(kMouseFinger, input.pointerPosition);
      return;
    case SDL_MOUSEWHEEL:
      // Half a notch with Ctrl adds 20 to the pinch (0.5 * 40).
      if (SDL_GetModState() & KMOD_CTRL)
        input.wheelPinch += e.wheel.preciseY * kWheelPinch;
      else
        events.scrollAt(engine, input.pointerPosition, Vec2{e.wheel.preciseY, e.wheel.preciseY} * kWheelScroll);
      return;
    case SDL_FINGERDOWN:
      // SDL chooses its own finger ids, so each is mapped to a free id of the tracker until the
      // finger lifts.
      touchIds_[e.tfinger.fingerId] = fingers_.freeId();
      // Touch positions are fractions of the window: 0.5 across a window 800 wide is 400, the unit
      // the mouse uses.
      fingers_.down(touchIds_[e.tfinger.fingerId], fromWindow(e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y));
      return;
    case SDL_FINGERMOTION:
      if (auto it = touchIds_.find(e.tfinger.fingerId); it != touchIds_.end())
        fingers_.moved(it->second, fromWindow(e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y));
      return;
    case SDL_FINGERUP:
      if (auto it = touchIds_.find(e.tfinger.fingerId); it != touchIds_.end()) {
        fingers_.up(it->second, fromWindow(e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y));
        touchIds_.erase(it);
      }
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(e.key, input); return;
    case SDL_TEXTINPUT: input.typedText += e.text.text; return;
    default: return;
  }
}

void WindowInput::handleKey(const SDL_KeyboardEvent& key, Input& input) {
  std::string name = keyNameFor(key.keysym.sym);
  if (!name.empty()) keys_.key(input, name, key.type == SDL_KEYDOWN, key.repeat != 0);
}

void WindowInput::prepareFrame(Input& input, double dt) {
  input.touches = fingers_.takeFrame();
  // A press and release within one frame leave this false, so only the flags set in handle show
  // the click.
  input.pointerHeld = mouseHeld_;
  input.tilt = keys_.tilt(dt);
}

}  // namespace ot
