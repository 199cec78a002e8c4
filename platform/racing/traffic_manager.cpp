#include "platform/racing/traffic_manager.h"

#include <cmath>
#include <string>

#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/traffic_car.h"
#include "platform/racing/vehicle_controller.h"

namespace ot {

namespace {
constexpr float kFirstCarAhead = 50;  // metres of free road in front of the start
constexpr float kRespawnFrom = 0.6f;  // recycled cars appear this share of spawnAhead out or more
constexpr float kFarAhead = 150;      // beyond spawnAhead + this a car is brought back
constexpr float kSameLaneGap = 18;    // metres between cars placed in one lane
constexpr float kFollowGap = 14;      // a car closer than this behind another takes its speed
constexpr float kKerb = 1.0f;         // half a car: the centre stays this far inside the edge
constexpr int kPlacementTries = 12;

// Each lane keeps its own pace, so cars of one lane seldom catch up with each other: the
// lane by the middle of the road (the leftmost of a one-way road) runs about 95 km/h, each
// lane further out 15 km/h less.
constexpr float kFastLaneKmh = 95;
constexpr float kLaneStepKmh = 15;
constexpr float kSpeedSpread = 6;
float pickSpeed(Random& random, int lane) {
  float pace = kFastLaneKmh - kLaneStepKmh * static_cast<float>(lane);
  return std::max(30.0f, pace + random.range(-kSpeedSpread, kSpeedSpread));
}
}  // namespace

void TrafficManager::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("carCount", carCount);
  in.field("mode", mode);
  in.field("lanesPerDirection", lanesPerDirection);
  in.field("laneWidth", laneWidth);
}

float TrafficManager::laneCentre(int lane, bool oncoming) const {
  if (!twoWay()) return (static_cast<float>(lane) - static_cast<float>(lanesPerDirection - 1) / 2) * laneWidth;
  float fromMiddle = (static_cast<float>(lane) + 0.5f) * laneWidth;
  return oncoming ? -fromMiddle : fromMiddle;
}

float TrafficManager::roadHalfWidth() const {
  float lanes = static_cast<float>(lanesPerDirection) * (twoWay() ? 2 : 1);
  return lanes * laneWidth / 2;
}

void TrafficManager::start() { ensurePool(); }

Random& TrafficManager::random() {
  if (!seed) return engine().random();
  if (!ownRandom_) ownRandom_.emplace(*seed);
  return *ownRandom_;
}

void TrafficManager::fixedUpdate() {
  ensurePool();
  GameObject* player = player_.get();
  if (!player) return;
  followLeaders();
  recycle();
  if (auto* tracker = playerTracker_.getOrFind([player] { return player->getComponent<PlayerTracker>(); }))
    tracker->onOncomingSide = twoWay() && player->transform().position().x < 0;
}

void TrafficManager::ensurePool() {
  if (player_) return;
  auto* tracker = engine().findObjectOfType<PlayerTracker>();
  if (!tracker) return;
  player_.reset(&tracker->gameObject());
  if (auto* vehicle = tracker->getComponent<VehicleController>()) vehicle->roadHalfWidth = roadHalfWidth() - kKerb;
  float z = player_->transform().position().z;
  if (cars_.empty())
    for (int i = 0; i < carCount; ++i) cars_.push_back(buildCar(i)->getComponent<TrafficCar>());
  desiredKmh_.assign(cars_.size(), 0);
  findCars();
  for (size_t car = 0; car < cars_.size(); ++car) place(car, z + kFirstCarAhead, z + spawnAhead);
}

void TrafficManager::findCars() {
  carPositions_.clear();
  for (const TrafficCar* car : cars_) carPositions_.push_back(car->transform().position());
  lanes_.update(cars_, carPositions_);
}

GameObject* TrafficManager::buildCar(int index) {
  Scene& scene = gameObject().scene();
  GameObject* root = scene.createObject("Traffic " + std::to_string(index), &gameObject());
  root->addComponent<TrafficCar>();
  // The collider sits two levels below the car, where the near-miss trigger looks for it.
  GameObject* body = root->createChild("Body");
  GameObject* hull = body->createChild("Collider");
  auto* collider = hull->addComponent<BoxCollider>();
  collider->size = {TrafficCar::kWidth, TrafficCar::kHeight, TrafficCar::kLength};
  collider->center = {0, TrafficCar::kHeight / 2, 0};
  int style = random().range(0, std::max(styles, 1));
  if (prefab) {
    prefab(scene, body, style);
  } else {
    GameObject* shell = body->createChild("Shell");
    shell->transform().localPosition = {0, TrafficCar::kHeight / 2, 0};
    shell->transform().localScale = {TrafficCar::kWidth, TrafficCar::kHeight, TrafficCar::kLength};
    auto* mesh = shell->addComponent<MeshRenderer>();
    float shade = 0.3f + 0.1f * static_cast<float>(style % 6);
    mesh->material = engine().materials().get("Traffic" + std::to_string(style), {shade, 0.35f, 1 - shade, 1});
  }
  return root;
}

// A car is placed where no other car of the chosen lane is within kSameLaneGap; it tries the
// other lanes, then further ahead.
void TrafficManager::place(size_t index, float fromZ, float toZ) {
  TrafficCar& car = *cars_[index];
  Random& draw = random();
  bool oncoming = twoWay() && draw.range(0, 2) == 1;
  int lane = draw.range(0, std::max(lanesPerDirection, 1));
  float z = draw.range(fromZ, toZ);
  for (int attempt = 0; attempt < kPlacementTries && lanes_.anyNear(lane, oncoming, z, kSameLaneGap, index);
       ++attempt) {
    lane = (lane + 1) % std::max(lanesPerDirection, 1);
    if (attempt % lanesPerDirection == lanesPerDirection - 1) z += kSameLaneGap;
  }
  car.lane = lane;
  car.oncoming = oncoming;
  car.nearMissAllowed = true;
  car.speedKmh = pickSpeed(draw, lane);
  desiredKmh_[index] = car.speedKmh;
  car.transform().setPosition({laneCentre(lane, oncoming), 0, z});
  car.transform().setLocalEulerAngles({0, oncoming ? 180.0f : 0.0f, 0});
  carPositions_[index] = car.transform().position();
  lanes_.move(index, lane, oncoming, carPositions_[index].z);
}

void TrafficManager::knockOut(TrafficCar& car) {
  car.speedKmh = 0;
  for (size_t i = 0; i < cars_.size(); ++i)
    if (cars_[i] == &car) desiredKmh_[i] = 0;
}

// A car that closes in on a slower one in its lane, or on the player's car, takes its speed.
// Cars are visited in pool order and read the speeds already taken this step.
void TrafficManager::followLeaders() {
  Vec3 playerAt = player_->transform().position();
  auto* vehicle = playerVehicle_.getOrFind([this] { return player_->getComponent<VehicleController>(); });
  float playerKmh = vehicle ? vehicle->speedKmh() : 0;
  findCars();
  for (size_t i = 0; i < cars_.size(); ++i) {
    TrafficCar& car = *cars_[i];
    float z = carPositions_[i].z;
    float direction = car.oncoming ? -1.0f : 1.0f;
    float speed = desiredKmh_[i];
    lanes_.forEachAhead(i, direction, kFollowGap, [&](size_t j) { speed = std::min(speed, cars_[j]->speedKmh); });
    float playerAhead = (playerAt.z - z) * direction;
    bool playerInLane = std::fabs(playerAt.x - carPositions_[i].x) < TrafficCar::kWidth + 0.2f;
    if (!car.oncoming && playerInLane && playerAhead > 0 && playerAhead < kFollowGap)
      speed = std::min(speed, playerKmh);
    car.speedKmh = speed;
  }
}

void TrafficManager::recycle() {
  float z = player_->transform().position().z;
  for (size_t car = 0; car < cars_.size(); ++car) {
    float carZ = carPositions_[car].z;
    if (carZ < z - keepBehind || carZ > z + spawnAhead + kFarAhead)
      place(car, z + spawnAhead * kRespawnFrom, z + spawnAhead);
  }
}

}  // namespace ot
