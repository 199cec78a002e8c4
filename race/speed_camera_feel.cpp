#include "race/speed_camera_feel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/vehicle_controller.h"
#include "race/smooth_camera.h"

namespace ot {

void SpeedCameraFeel::inspect(Inspector& in) {
  Component::inspect(in);
  in.value("shake", [this] { return InspectValue{static_cast<double>(shake_.length())}; });
  in.value("widening", [this] { return InspectValue{static_cast<double>(lastFieldOfView_ - baseFieldOfView_)}; });
}

void SpeedCameraFeel::widen(Camera& camera, float speedShare) {
  if (camera.fieldOfView != lastFieldOfView_) baseFieldOfView_ = camera.fieldOfView;
  camera.fieldOfView = baseFieldOfView_ + kWidening * speedShare * speedShare;
  lastFieldOfView_ = camera.fieldOfView;
}

float SpeedCameraFeel::shakeAmplitude(float speedShare, bool crashed) {
  if (crashed && sinceCrash_ < 0) sinceCrash_ = 0;
  if (sinceCrash_ >= 0) sinceCrash_ += static_cast<float>(engine().time().unscaledDeltaTime());
  const float nearTop = std::clamp((speedShare - 0.85f) / 0.15f, 0.0f, 1.0f);
  const float crash = sinceCrash_ >= 0 ? std::max(0.0f, 1 - sinceCrash_ / kCrashShakeSeconds) : 0.0f;
  return kTopSpeedShake * nearTop + kCrashShake * crash * crash;
}

// The camera's placement runs before this every frame and sets it afresh, so the shake is
// laid on top and never builds up.
void SpeedCameraFeel::lateUpdate() {
  Transform* target = SmoothCamera::target();
  auto* camera = getComponent<Camera>();
  if (!target || !camera || !camera->enabled()) return;
  const GameObject& car = target->gameObject();
  const auto* vehicle = car.getComponent<VehicleController>();
  const auto* tracker = car.getComponent<PlayerTracker>();
  if (!vehicle || !tracker) return;
  const float share = vehicle->topSpeed > 0 ? std::clamp(vehicle->speedKmh() / vehicle->topSpeed, 0.0f, 1.0f) : 0;
  widen(*camera, share);
  const float amplitude = shakeAmplitude(share, tracker->crashed);
  // Paused, the picture holds still; a crash shakes it on real time.
  const Time& time = engine().time();
  phase_ += tracker->crashed ? time.unscaledDeltaTime() : time.deltaTime();
  const auto wave = [this](double rate) { return static_cast<float>(std::sin(phase_ * rate)); };
  // Most of a race runs below the shaking speeds: the waves are left alone there.
  shake_ = amplitude > 0 ? Vec3{wave(53) + 0.5f * wave(31), wave(47) + 0.5f * wave(71), 0} * amplitude : Vec3{};
  transform().setPosition(transform().position() + shake_);
}

}  // namespace ot
