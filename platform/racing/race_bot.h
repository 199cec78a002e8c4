#pragma once
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace ot {

class TrafficManager;
class VehicleController;

// The autopilot: drives the player's car through traffic, changing lanes around slower
// cars ahead, so scripts and demos can finish races and levels.
class RaceBot : public Component {
 public:
  std::string_view className() const override { return "RaceBot"; }
  void inspect(Inspector& in) override;
  void fixedUpdate() override;

  float cruiseKmh = 0;  // 0: as fast as the car goes
  int targetLane = 1;

 private:
  struct Lane;
  Lane scanLane(float fromX, float toX) const;
  void chooseLane(VehicleController& vehicle);
  void holdSpeed(VehicleController& vehicle);
  void steerToLane(VehicleController& vehicle);
  float passingOffset(float speed) const;
  bool laneSafe(int lane, float speed) const;
  Handle<TrafficManager> traffic_;
  Handle<VehicleController> vehicle_;
  std::vector<Vec3> carPositions_;  // the traffic's world positions, read once per step
};

}  // namespace ot
