/*
 * Passes key events on to Input and remembers the two arrows, from which tilt() eases a value
 * between -1 and 1.
 */
#include "platform/render/key_steering.h"

#include "platform/engine/math.h"

namespace ot {

void KeySteering::key(Input& input, const std::string& name, bool down, bool repeat) {
  if (name == "left") leftHeld_ = down;
  if (name == "right") rightHeld_ = down;
  if (!down) return input.releaseKey(name);
  if (!repeat) input.pressKey(name);
}

float KeySteering::tilt(double dt) {
  // Both arrows held cancel out to 0.
  float target = (rightHeld_ ? 1.0f : 0.0f) - (leftHeld_ ? 1.0f : 0.0f);
  tilt_ = moveTowards(tilt_, target, kTiltPerSecond * static_cast<float>(dt));
  return tilt_;
}

}  // namespace ot
