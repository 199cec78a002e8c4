#pragma once
#include <string>

#include "platform/engine/input.h"

namespace ot {

// The game's keys by name, as every platform layer's keyboard gives them: each key is
// pressed and held under its name, and the held arrows tilt the phone, eased so a tap
// steers a little and a held key all the way.
class KeySteering {
 public:
  static constexpr float kTiltPerSecond = 3.0f;  // how fast held arrows tilt the phone

  // name: one of the game's key names ("left", "escape" ...); repeat: held down, repeating.
  void key(Input& input, const std::string& name, bool down, bool repeat);
  // The arrows' tilt after dt more seconds.
  float tilt(double dt);
  // Arrows are held or their tilt is still easing back.
  bool steering() const { return leftHeld_ || rightHeld_ || tilt_ != 0; }

 private:
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  float tilt_ = 0;
};

}  // namespace ot
