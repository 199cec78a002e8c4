#include "platform/render/window_input.h"

#include "platform/render/key_names.h"

namespace ot {

namespace {
constexpr int kMouseFinger = 0;
}

void WindowInput::handle(const SDL_Event& e, Engine& engine, EventSystem& events, const Letterbox& box,
                         Vec2 outputScale, Vec2 windowSize) {
  auto fromWindow = [&](float x, float y) { return box.toCanvas({x * outputScale.x, y * outputScale.y}); };
  Input& input = engine.input();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      mouseHeld_ = true;
      input.pointerPressed = true;
      fingerDown(kMouseFinger, fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) return;
      mouseHeld_ = false;
      input.pointerReleased = true;
      fingerUp(kMouseFinger, fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      input.pointerPosition = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      if (mouseHeld_) fingerMoved(kMouseFinger, input.pointerPosition);
      return;
    case SDL_MOUSEWHEEL:
      if (SDL_GetModState() & KMOD_CTRL)
        input.wheelPinch += e.wheel.preciseY * kWheelPinch;
      else
        events.scrollAt(engine, input.pointerPosition, Vec2{e.wheel.preciseY, e.wheel.preciseY} * kWheelScroll);
      return;
    case SDL_FINGERDOWN:
      touchIds_[e.tfinger.fingerId] = freeFingerId();
      fingerDown(touchIds_[e.tfinger.fingerId], fromWindow(e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y));
      return;
    case SDL_FINGERMOTION:
      if (auto it = touchIds_.find(e.tfinger.fingerId); it != touchIds_.end())
        fingerMoved(it->second, fromWindow(e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y));
      return;
    case SDL_FINGERUP:
      if (auto it = touchIds_.find(e.tfinger.fingerId); it != touchIds_.end()) {
        fingerUp(it->second, fromWindow(e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y));
        touchIds_.erase(it);
      }
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(e.key, input); return;
    default: return;
  }
}

void WindowInput::handleKey(const SDL_KeyboardEvent& key, Input& input) {
  std::string name = keyNameFor(key.keysym.sym);
  if (name.empty()) return;
  bool down = key.type == SDL_KEYDOWN;
  if (name == "left") leftHeld_ = down;
  if (name == "right") rightHeld_ = down;
  if (!down) return input.releaseKey(name);
  if (!key.repeat) input.pressKey(name);
}

void WindowInput::fingerDown(int id, Vec2 p) { fingers_[id] = Finger{p, p, true, false}; }

void WindowInput::fingerMoved(int id, Vec2 p) {
  if (auto it = fingers_.find(id); it != fingers_.end()) it->second.position = p;
}

void WindowInput::fingerUp(int id, Vec2 p) {
  if (auto it = fingers_.find(id); it != fingers_.end()) {
    it->second.position = p;
    it->second.ended = true;
  }
}

int WindowInput::freeFingerId() const {
  int id = 0;
  while (fingers_.count(id)) ++id;
  return id;
}

void WindowInput::prepareFrame(Input& input, double dt) {
  input.touches.clear();
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    Finger& f = it->second;
    TouchPhase phase = TouchPhase::Stationary;
    if (f.began)
      phase = TouchPhase::Began;  // a finger lifted in the frame it landed ends in the next
    else if (f.ended)
      phase = TouchPhase::Ended;
    else if (!(f.position == f.reported))
      phase = TouchPhase::Moved;
    input.touches.push_back({it->first, phase, f.position, f.position - f.reported});
    f.reported = f.position;
    bool finished = phase == TouchPhase::Ended;
    f.began = false;
    it = finished ? fingers_.erase(it) : std::next(it);
  }
  input.pointerHeld = mouseHeld_;
  float target = (rightHeld_ ? 1.0f : 0.0f) - (leftHeld_ ? 1.0f : 0.0f);
  tilt_ = moveTowards(tilt_, target, kTiltPerSecond * static_cast<float>(dt));
  input.tilt = tilt_;
}

}  // namespace ot
