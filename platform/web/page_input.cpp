/*
 * Turns the page's pointer, key and orientation events into the engine's Input. Presses, releases
 * and typed text are written to it as they happen, while finger movements and the sensor's tilt
 * wait in members until prepareFrame hands them over. Browser pointer ids are mapped to finger ids
 * that last from down to up.
 */
#include "platform/web/page_input.h"

#include "platform/web/dom_key_names.h"
#include "platform/web/orientation_tilt.h"

namespace ot {

void PageInput::pointerDown(Input& input, int pointerId, bool primary, Vec2 p) {
  // A repeated down for a pointer already held would take another finger id and strand the first.
  if (fingerOfPointer_.count(pointerId)) return;
  int finger = fingers_.freeId();
  fingerOfPointer_[pointerId] = finger;
  fingers_.down(finger, p);
  if (!primary) return;
  primaryHeld_ = true;
  input.pointerPressed = true;
  input.pointerPosition = p;
}

void PageInput::pointerMoved(Input& input, int pointerId, bool primary, Vec2 p) {
  if (primary) input.pointerPosition = p;
  if (auto it = fingerOfPointer_.find(pointerId); it != fingerOfPointer_.end()) fingers_.moved(it->second, p);
}

void PageInput::pointerUp(Input& input, int pointerId, bool primary, Vec2 p) {
  auto it = fingerOfPointer_.find(pointerId);
  if (it == fingerOfPointer_.end()) return;
  fingers_.up(it->second, p);
  fingerOfPointer_.erase(it);
  if (!primary || !primaryHeld_) return;
  primaryHeld_ = false;
  input.pointerReleased = true;
  input.pointerPosition = p;
}

void PageInput::key(Input& input, const std::string& domKey, bool down, bool repeat) {
  std::string name = keyNameForDomKey(domKey);
  if (!name.empty()) keys_.key(input, name, down, repeat);
  // A key that writes one character gives its character as its name; named keys are longer.
  if (down && domKey.size() == 1 && domKey[0] >= ' ' && domKey[0] <= '~') input.typedText += domKey;
}

void PageInput::orientation(double beta, double gamma, int screenAngle) {
  sensorTilt_ = tiltFromOrientation(beta, gamma, screenAngle);
}

void PageInput::prepareFrame(Input& input, double dt) {
  input.touches = fingers_.takeFrame();
  input.pointerHeld = primaryHeld_;
  // Asked for even when the sensor's tilt is used, so the keys' tilt is given every frame's dt.
  float keyTilt = keys_.tilt(dt);
  input.tilt = keys_.steering() ? keyTilt : sensorTilt_;
}

}  // namespace ot
