/*
 * Turns keys, game pad, on-screen pedals and tilt into gas, brake and steer, then moves the car
 * from those three values. Inputs are gathered once a frame in update and used in fixedUpdate, so
 * a bot, a recorder or a replay can work on the same three fields. Each physics step settles the
 * forward speed first, derives the sideways speed from it, and then writes position and heading
 * straight to the transform.
 */
#include "platform/racing/vehicle_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/definitions/control_types.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/exact_math.h"
#include "platform/engine/inspector.h"
#include "platform/engine/pad_mapping.h"
#include "platform/racing/kit_settings.h"
#include "platform/racing/pedal_button.h"
#include "platform/racing/tilt_calibration.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {
constexpr float kGearing = 0.6f;        // share of the torque that reaches the road
constexpr float kLeastPull = 0.2f;      // the engine still pulls this share near top speed
constexpr float kRollingDrag = 0.6f;    // m/s² when coasting
constexpr float kAirDrag = 0.0004f;     // per (m/s)², when coasting
constexpr float kOverspeedDrag = 3.0f;  // m/s² down to a lowered top speed
constexpr float kGrip = 0.5f;           // how much of the wheel angle turns into sideways speed
constexpr float kLateralResponse = 6;   // 1/s: how fast the sideways speed follows the wheel

// A missing or disabled pedal counts as released, even if its held flag is still set.
bool isHeld(const PedalButton* pedal) {
  return pedal && pedal->isActiveAndEnabled() && (pedal->held || pedal->forceHeld);
}
float pressed(bool down) { return down ? 1.0f : 0.0f; }
}  // namespace

void VehicleController::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("topSpeed", topSpeed);
  in.field("highSpeedSteerAngle", highSpeedSteerAngle);
  in.field("brakeTorque", brakeTorque);
  in.field("engineTorque", engineTorque);
  in.field("steerByTilt", steerByTilt);
  in.field("canControl", canControl);
  in.field("gas", gas);
  in.field("brake", brake);
  in.field("steer", steer);
  in.value("speed", [this] { return InspectValue{static_cast<double>(speedKmh())}; });
}

void VehicleController::start() {
  bindPedals();
  readControlType();
}

// The result is kept in steerByTilt, so a changed setting has no effect until this is called
// again.
void VehicleController::readControlType() {
  steerByTilt = KitSettings::of(engine()).mobileInput &&
                engine().prefs().getInt(keys::kControllerType) != controls::kSteerByButtons;
}

// Pedals assigned beforehand are kept; otherwise the first one met in the scene walk takes the
// role.
void VehicleController::bindPedals() {
  std::vector<PedalButton*> brakes;
  gameObject().scene().forEachObject([&](GameObject& o) {
    for (const auto& c : o.components()) {
      auto* pedal = dynamic_cast<PedalButton*>(c.get());
      if (!pedal) continue;
      switch (pedal->role) {
        case PedalButton::Role::Gas:
          if (!gasPedal) gasPedal = pedal;
          break;
        case PedalButton::Role::Brake: brakes.push_back(pedal); break;
        case PedalButton::Role::Left:
          if (!leftButton) leftButton = pedal;
          break;
        case PedalButton::Role::Right:
          if (!rightButton) rightButton = pedal;
          break;
      }
    }
  });
  if (!brakePedal && !brakes.empty()) brakePedal = brakes[0];
  if (!secondBrakePedal && brakes.size() > 1) secondBrakePedal = brakes[1];
}

void VehicleController::update() {
  if (!externalInput) readInputs();
}

void VehicleController::readInputs() {
  const Input& input = engine().input();
  // Keys and a game pad always work too, so the desktop window drives the same car as the phone.
  float keyGas = pressed(input.keyHeld("up"));
  float keyBrake = pressed(input.keyHeld("down"));
  float keySteer = pressed(input.keyHeld("right")) - pressed(input.keyHeld("left"));
  PadDrive pad = padDrive(input.pad);
  if (!KitSettings::of(engine()).mobileInput) {
    gas = std::max(keyGas, pad.gas);
    brake = std::max(keyBrake, pad.brake);
    steer = std::clamp(keySteer + pad.steer, -1.0f, 1.0f);
    return;
  }
  // The strongest source wins, so a pedal and a key pressed together still give 1, not 2.
  gas = std::max({pressed(isHeld(gasPedal)), keyGas, pad.gas});
  brake = std::max({pressed(isHeld(brakePedal) || isHeld(secondBrakePedal)), keyBrake, pad.brake});
  float buttons = pressed(isHeld(rightButton)) - pressed(isHeld(leftButton));
  // Under tilt the left and right buttons are ignored. The calibration is read from the save on
  // each call, so a recentre works from the next frame.
  steer = steerByTilt ? TiltCalibration::fromSave(engine().prefs()).steerFor(tiltWithPad(input))
                      : std::clamp(buttons + keySteer + pad.steer, -1.0f, 1.0f);
}

// With the default angles, half the top speed gives 23.5 degrees. The floor of 1 m/s keeps a zero
// top speed from dividing by zero.
float VehicleController::currentSteerAngle() const {
  float top = std::max(topSpeed / kKmhPerMetrePerSecond, 1.0f);
  return lerp(lowSpeedSteerAngle, highSpeedSteerAngle, speed_ / top);
}

void VehicleController::fixedUpdate() {
  // Runs before the canControl check, so a replay's inputs cannot override the full brake of an
  // ended race.
  if (beforeStep) beforeStep(*this);
  if (auto* body = body_.getOrFind([this] { return getComponent<Rigidbody>(); }); body && body->isKinematic) return;
  if (!canControl) {
    gas = 0;
    brake = 1;
    steer = 0;
  }
  float dt = static_cast<float>(engine().time().deltaTime());
  moveAlong(dt);
  moveAcross(dt);
  Vec3 p = transform().localPosition;
  p.z += speed_ * dt;
  p.x += lateral_ * dt;
  // Dropping the sideways speed at the edge lets the car steer away at once and straightens its
  // nose.
  if (std::fabs(p.x) > roadHalfWidth) {
    p.x = std::clamp(p.x, -roadHalfWidth, roadHalfWidth);
    lateral_ = 0;
  }
  transform().localPosition = p;
  // The 1 m/s floor keeps the nose from swinging sideways when the car has almost stopped.
  float yaw = exact::atan2(lateral_, std::max(speed_, 1.0f)) * 180 / kPi;
  transform().setLocalEulerAngles({0, yaw, 0});
}

void VehicleController::moveAlong(float dt) {
  float top = std::max(topSpeed, 0.0f) / kKmhPerMetrePerSecond;
  float share = top > 0 ? speed_ / top : 1;
  // At half the top speed the pull is 0.75. Without the floor it would fade to nothing and the car
  // would only creep towards its top speed.
  float pull = std::max(kLeastPull, 1 - share * share);
  // A pressed brake cuts the gas, so it also slows the car while automatic gas holds the pedal.
  float throttle = brake > 0 ? 0 : clamp01(gas);
  float drive = throttle * engineTorque * kGearing / (wheelRadius * mass) * pull;
  float braking = clamp01(brake) * fullBrakeDeceleration();
  float coasting = throttle > 0 ? 0 : kRollingDrag + kAirDrag * speed_ * speed_;
  float next = speed_ + (drive - braking - coasting) * dt;
  // Above a lowered top speed the gas is ignored and the car slows gradually, stopping exactly at
  // the new limit instead of snapping to it.
  if (speed_ > top)
    next = std::max(top, speed_ - (kOverspeedDrag + braking) * dt);
  else
    next = std::min(next, top);
  speed_ = std::max(next, 0.0f);
}

void VehicleController::moveAcross(float dt) {
  float angle = currentSteerAngle() * std::clamp(steer, -1.0f, 1.0f) * kPi / 180;
  float target = speed_ * exact::sin(angle) * kGrip;
  // A step of 0.02 s closes 12% of the gap to the target; the cap at 1 prevents overshoot when a
  // step exceeds a sixth of a second.
  lateral_ += (target - lateral_) * std::min(1.0f, dt * kLateralResponse);
}

}  // namespace ot
