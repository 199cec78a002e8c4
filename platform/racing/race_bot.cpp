#include "platform/racing/race_bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/racing/traffic_car.h"
#include "platform/racing/traffic_manager.h"
#include "platform/racing/vehicle_controller.h"

namespace ot {

namespace {
constexpr float kHalfLength = TrafficCar::kLength / 2;  // the player's car is about a traffic car's size
constexpr float kHalfWidth = TrafficCar::kWidth / 2;
constexpr float kSideMargin = 0.4f;    // metres kept clear beside the car
constexpr float kLookAhead = 250;      // metres of road the bot cares about
constexpr float kStopMargin = 7;       // metres left to the car ahead after braking
constexpr float kBrakeShare = 0.6f;    // share of full braking the bot plans with
constexpr float kChangeGain = 4;       // metres a lane must win by before the bot moves over
constexpr float kLaneReached = 0.35f;  // metres from a lane's centre that count as in it
constexpr float kPassingHug = 0.7f;    // metres towards a car being passed in the next lane
constexpr float kHugAhead = 20;        // metres ahead from which a car in the next lane is hugged
constexpr float kSteerGain = 0.5f;
constexpr float kSteerDamping = 0.22f;

float clampUnit(float v) { return std::clamp(v, -1.0f, 1.0f); }
}  // namespace

// What lies ahead in a strip of road: the free metres to the nearest car and its speed.
struct RaceBot::Lane {
  bool clear = true;  // no car ahead within kLookAhead
  float gap = kLookAhead;
  float leadSpeed = 0;    // m/s along +z
  bool oncoming = false;  // the nearest car drives towards us
};

void RaceBot::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("cruiseKmh", cruiseKmh);
  in.field("targetLane", targetLane);
}

void RaceBot::fixedUpdate() {
  auto* vehicle = vehicle_.getOrFind([this] { return getComponent<VehicleController>(); });
  if (!vehicle) return;
  vehicle->externalInput = true;
  if (!traffic_) traffic_.reset(engine().findObjectOfType<TrafficManager>());
  if (!traffic_) {
    vehicle->gas = 1;
    vehicle->brake = 0;
    vehicle->steer = clampUnit(-kSteerGain * transform().position().x - kSteerDamping * vehicle->lateralVelocity());
    return;
  }
  targetLane = std::clamp(targetLane, 0, std::max(traffic_->lanesPerDirection - 1, 0));
  carPositions_.clear();
  for (const TrafficCar* car : traffic_->cars()) carPositions_.push_back(car->transform().position());
  chooseLane(*vehicle);
  steerToLane(*vehicle);
  holdSpeed(*vehicle);
}

RaceBot::Lane RaceBot::scanLane(float fromX, float toX) const {
  Vec3 at = transform().position();
  float reach = kHalfWidth + TrafficCar::kWidth / 2 + kSideMargin;
  float left = std::min(fromX, toX) - reach, right = std::max(fromX, toX) + reach;
  Lane lane;
  const auto& cars = traffic_->cars();
  for (size_t i = 0; i < cars.size(); ++i) {
    const TrafficCar* car = cars[i];
    Vec3 p = carPositions_[i];
    if (p.x < left || p.x > right) continue;
    float gap = p.z - at.z - kHalfLength - TrafficCar::kLength / 2;
    if (p.z - at.z < -(kHalfLength + TrafficCar::kLength / 2) || gap >= lane.gap) continue;
    lane.clear = false;
    lane.gap = std::max(gap, 0.0f);
    lane.leadSpeed = car->velocityZ();
    lane.oncoming = car->oncoming;
  }
  return lane;
}

// A lane is safe to move into when no car sits beside us or will close in before we are over.
bool RaceBot::laneSafe(int lane, float speed) const {
  Vec3 at = transform().position();
  float centre = traffic_->laneCentre(lane, false);
  const auto& cars = traffic_->cars();
  for (size_t i = 0; i < cars.size(); ++i) {
    const TrafficCar* car = cars[i];
    Vec3 p = carPositions_[i];
    if (std::fabs(p.x - centre) > traffic_->laneWidth / 2 + kHalfWidth) continue;
    float dz = p.z - at.z;
    float closing = dz > 0 ? speed - car->velocityZ() : car->velocityZ() - speed;
    float needed = TrafficCar::kLength + 3 + std::max(0.0f, closing) * (dz > 0 ? 1.2f : 1.6f);
    if (car->oncoming || std::fabs(dz) < needed) return false;
  }
  return true;
}

void RaceBot::chooseLane(VehicleController& vehicle) {
  float x = transform().position().x;
  if (std::fabs(x - traffic_->laneCentre(targetLane, false)) > kLaneReached + kPassingHug) {
    if (!laneSafe(targetLane, vehicle.speedMetresPerSecond())) {
      // Moving over has become unsafe: go back to the nearest other lane.
      int back = targetLane + (x > traffic_->laneCentre(targetLane, false) ? 1 : -1);
      if (back >= 0 && back < traffic_->lanesPerDirection) targetLane = back;
    }
    return;
  }
  auto worth = [&](int lane) {
    float centre = traffic_->laneCentre(lane, false);
    Lane ahead = scanLane(centre, centre);
    return ahead.oncoming ? 0 : std::min(kLookAhead, ahead.gap + 2 * ahead.leadSpeed);
  };
  int best = targetLane;
  float bestWorth = worth(targetLane) + kChangeGain;
  for (int side : {targetLane - 1, targetLane + 1}) {
    if (side < 0 || side >= traffic_->lanesPerDirection) continue;
    float w = worth(side);
    if (w > bestWorth && laneSafe(side, vehicle.speedMetresPerSecond())) {
      best = side;
      bestWorth = w;
    }
  }
  targetLane = best;
}

// Passing a car in the next lane, the bot edges over towards it for a close call, keeping
// well inside its own lane.
float RaceBot::passingOffset(float speed) const {
  Vec3 at = transform().position();
  float centre = traffic_->laneCentre(targetLane, false);
  float offset = 0, nearest = kHugAhead;
  const auto& cars = traffic_->cars();
  for (size_t i = 0; i < cars.size(); ++i) {
    const TrafficCar* car = cars[i];
    if (car->oncoming || car->velocityZ() >= speed) continue;
    Vec3 p = carPositions_[i];
    float across = p.x - centre;
    float dz = p.z - at.z;
    bool nextLane = std::fabs(std::fabs(across) - traffic_->laneWidth) < kLaneReached;
    if (!nextLane || dz < -kHalfLength || dz > nearest) continue;
    nearest = dz;
    offset = across > 0 ? kPassingHug : -kPassingHug;
  }
  return offset;
}

void RaceBot::steerToLane(VehicleController& vehicle) {
  float target = traffic_->laneCentre(targetLane, false) + passingOffset(vehicle.speedMetresPerSecond());
  float error = target - transform().position().x;
  vehicle.steer = clampUnit(kSteerGain * error - kSteerDamping * vehicle.lateralVelocity());
}

// Cruise, but never faster than lets us stop behind the car ahead in the strip we drive.
void RaceBot::holdSpeed(VehicleController& vehicle) {
  float x = transform().position().x;
  Lane ahead = scanLane(x, traffic_->laneCentre(targetLane, false));
  float cruise = (cruiseKmh > 0 ? std::min(cruiseKmh, vehicle.topSpeed) : vehicle.topSpeed) / kKmhPerMetrePerSecond;
  float lead = ahead.oncoming ? 0 : std::max(ahead.leadSpeed, 0.0f);
  float room = std::max(ahead.gap - kStopMargin, 0.0f);
  float safe = std::sqrt(lead * lead + 2 * kBrakeShare * vehicle.fullBrakeDeceleration() * room);
  float wanted = ahead.clear ? cruise : std::min(cruise, safe);
  float speed = vehicle.speedMetresPerSecond();
  vehicle.gas = speed < wanted ? 1.0f : 0.0f;
  vehicle.brake = speed > wanted + 0.5f ? clamp01((speed - wanted) / 3) : 0.0f;
}

}  // namespace ot
