#include "platform/racing/crash_impact.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/racing/crash_motion.h"
#include "platform/racing/traffic_car.h"
#include "platform/racing/traffic_manager.h"
#include "platform/racing/vehicle_controller.h"

namespace ot {

namespace {
constexpr float kPlayerSideKick = 3;   // m/s away from the car it hit
constexpr float kTrafficSideKick = 5;  // m/s the hit car is thrown aside
constexpr float kBaseSpin = 200;       // degrees per second of spin at any speed …
constexpr float kSpinPerSpeed = 2.5f;  // … and this much more per m/s of the impact
constexpr float kTrafficSpin = 120;

CrashMotion& motionOf(GameObject& car) {
  if (auto* motion = car.getComponent<CrashMotion>()) return *motion;
  return *car.addComponent<CrashMotion>();
}
}  // namespace

void shuntAfterImpact(GameObject& playerCar, TrafficCar* struck) {
  auto* vehicle = playerCar.getComponent<VehicleController>();
  float playerSpeed = vehicle ? vehicle->speedMetresPerSecond() : 0;
  float trafficSpeed = struck ? struck->velocityZ() : 0;
  // Two cars of about one weight that lock together share their momentum.
  float shared = (playerSpeed + trafficSpeed) / 2;
  Vec3 at = playerCar.transform().position();
  float side = struck && struck->transform().position().x < at.x ? 1.0f : -1.0f;

  CrashMotion& player = motionOf(playerCar);
  player.velocity = {side * kPlayerSideKick, 0, shared};
  player.spin = side * (kBaseSpin + kSpinPerSpeed * std::fabs(playerSpeed - trafficSpeed));
  if (vehicle) {
    player.roadHalfWidth = vehicle->roadHalfWidth;
    vehicle->setSpeedKmh(player.speedKmh());
  }
  if (!struck) return;
  CrashMotion& hit = motionOf(struck->gameObject());
  hit.velocity = {-side * kTrafficSideKick, 0, shared};
  hit.spin = -side * kTrafficSpin;
  if (auto* traffic = playerCar.engine().findObjectOfType<TrafficManager>()) traffic->knockOut(*struck);
}

}  // namespace ot
