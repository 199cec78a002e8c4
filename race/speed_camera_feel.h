#pragma once
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ot {

class Camera;

// Sits on the race camera after its placement: the view widens a little with speed, trembles
// slightly near top speed and shakes hard for a moment after a crash. It only moves the
// camera, which the race's simulation never reads.
class SpeedCameraFeel : public Component {
 public:
  static constexpr float kWidening = 9;            // degrees more at top speed
  static constexpr float kTopSpeedShake = 0.025f;  // metres
  static constexpr float kCrashShake = 0.3f;       // metres, fading over kCrashShakeSeconds
  static constexpr float kCrashShakeSeconds = 0.7f;

  std::string_view className() const override { return "SpeedCameraFeel"; }
  void inspect(Inspector& in) override;
  void lateUpdate() override;

 private:
  void widen(Camera& camera, float speedShare);
  float shakeAmplitude(float speedShare, bool crashed);

  float baseFieldOfView_ = 0;
  float lastFieldOfView_ = -1;  // what was set here last: any other value is a new base
  float sinceCrash_ = -1;       // unscaled seconds since the crash; < 0: none yet
  double phase_ = 0;
  Vec3 shake_;
};

}  // namespace ot
