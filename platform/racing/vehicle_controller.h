#pragma once
#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace ot {

class PedalButton;
class Rigidbody;

// Drives a car along the road (+z forward, x across the lanes, metres and seconds).
// Acceleration comes from engine torque up to the top speed, braking from brake torque,
// and steering narrows towards highSpeedSteerAngle as the car nears its top speed.
class VehicleController : public Component {
 public:
  std::string_view className() const override { return "VehicleController"; }
  void inspect(Inspector& in) override;
  void start() override;
  void fixedUpdate() override;
  void update() override;

  float topSpeed = 200;            // km/h
  float highSpeedSteerAngle = 12;  // degrees of wheel angle at top speed
  float lowSpeedSteerAngle = 35;   // degrees of wheel angle when slow
  float brakeTorque = 2500;        // N·m at full brake
  float engineTorque = 4200;       // N·m at full gas
  float mass = 1400;               // kg
  float wheelRadius = 0.35f;       // m: turns torque into force at the road
  float roadHalfWidth = 5.4f;      // m either side of x = 0 the car's centre may reach
  bool steerByTilt = false;
  bool canControl = true;      // false once the race has ended
  bool externalInput = false;  // a bot sets gas, brake and steer itself

  // Inputs of the current frame: gas and brake 0..1, steer -1 (left) .. 1 (right).
  float gas = 0;
  float brake = 0;
  float steer = 0;

  // Called first in every physics step with the car: a recorder reads gas, brake and steer
  // here and a replay sets them.
  std::function<void(VehicleController&)> beforeStep;

  PedalButton* gasPedal = nullptr;
  PedalButton* brakePedal = nullptr;
  PedalButton* secondBrakePedal = nullptr;
  PedalButton* leftButton = nullptr;
  PedalButton* rightButton = nullptr;

  // Re-reads "ControllerType": with mobile input, a value other than 0 steers by tilt.
  void readControlType();

  float speedKmh() const { return speed_ * kKmhPerMetrePerSecond; }
  float speedMetresPerSecond() const { return speed_; }
  void setSpeedKmh(float kmh) { speed_ = kmh / kKmhPerMetrePerSecond; }
  float lateralVelocity() const { return lateral_; }
  // Wheel angle at full lock for the current speed, degrees.
  float currentSteerAngle() const;
  // Deceleration of a full brake, m/s².
  float fullBrakeDeceleration() const { return brakeTorque / (wheelRadius * mass); }
  void stop() { speed_ = lateral_ = 0; }

 private:
  void readInputs();
  void bindPedals();
  void moveAlong(float dt);
  void moveAcross(float dt);
  float speed_ = 0;    // m/s along the road
  float lateral_ = 0;  // m/s across it
  Handle<Rigidbody> body_;
};

}  // namespace ot
