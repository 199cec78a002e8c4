/*
 * Measures the player's race and ends it when the car touches traffic. Each fixed step adds up the
 * statistics from the vehicle's speed, tests the car's colliders against traffic and finally
 * writes any forced values over the results. Once `raceEnded` is set, counting and crash tests
 * stop, but forced values still apply.
 */
#include "platform/racing/player_tracker.h"

#include <vector>

#include "platform/engine/audio_source.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/racing/crash_impact.h"
#include "platform/racing/kit_settings.h"
#include "platform/racing/race_hooks.h"
#include "platform/racing/traffic_car.h"
#include "platform/racing/vehicle_controller.h"

namespace ot {

namespace {
// Score per metre grows with speed: a metre at 100 km/h is worth one point.
constexpr float kScoreSpeedUnit = 100;
}  // namespace

void PlayerTracker::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("speed", speed);
  in.field("distance", distance);
  in.field("score", score);
  in.field("nearMisses", nearMisses);
  in.field("highSpeed", highSpeed);
  in.field("opposite", opposite);
  in.field("onOncomingSide", onOncomingSide);
  in.field("raceEnded", raceEnded);
  in.field("crashed", crashed);
}

void PlayerTracker::start() { vehicle_ = gameObject().getComponentInChildren<VehicleController>(true); }

void PlayerTracker::fixedUpdate() {
  if (!raceEnded) {
    accumulate(static_cast<float>(engine().time().deltaTime()));
    if (TrafficCar* struck = trafficTouched()) crash(struck);
  }
  // Forced values go on last because accumulate has just recomputed speed and added to the totals.
  applyForced();
}

void PlayerTracker::accumulate(float dt) {
  speed = vehicle_ ? vehicle_->speedKmh() : 0;
  float metres = speed / kKmhPerMetrePerSecond * dt;
  distance += metres / 1000;
  // One second at 100 km/h covers 27.8 m for 27.8 points; at 200 km/h it covers 55.6 m for 111, so
  // doubling the speed earns four times as much per second.
  score += metres * speed / kScoreSpeedUnit;
  if (speed > kHighSpeedKmh) highSpeed += dt;
  if (onOncomingSide && speed > kOppositeMinKmh) opposite += dt;
}

TrafficCar* PlayerTracker::trafficTouched() {
  // The car's tree holds hundreds of item objects; gather its colliders once, not every step.
  if (ownColliders_.empty()) gameObject().getComponentsInChildren<BoxCollider>(ownColliders_, true);
  for (BoxCollider* collider : ownColliders_) {
    // The gathered list includes hidden items' colliders, so activity is tested at each step: a
    // part shown later then counts without gathering again.
    if (collider->isTrigger || !collider->gameObject().activeInHierarchy()) continue;
    for (BoxCollider* other : engine().physics().overlapping(*collider))
      if (auto* car = other->gameObject().getComponentInParent<TrafficCar>()) return car;
  }
  return nullptr;
}

void PlayerTracker::registerNearMiss() {
  // A car going past one that is parked or crawling is no close call.
  if (raceEnded || speed <= KitSettings::of(engine()).nearMissMinSpeed) return;
  ++nearMisses;
  score += kNearMissBonus;
  play("whoosh");
}

void PlayerTracker::crash(TrafficCar* struck) {
  // A race that is over (a met target, the time run out, the garage's car) cannot crash.
  if (raceEnded || RaceHooks::of(engine()).isLevelComplete()) return;
  crashed = true;
  raceEnded = true;
  // The body is made kinematic and control is taken away before the shunt, which hands the car's
  // movement to CrashMotion.
  if (auto* body = gameObject().getComponent<Rigidbody>()) body->isKinematic = true;
  if (vehicle_) vehicle_->canControl = false;
  shuntAfterImpact(gameObject(), struck);
  play("crash");
  RaceHooks::call(RaceHooks::of(engine()).setGameOver);
}

void PlayerTracker::play(const std::string& clip) {
  std::vector<AudioSource*> sources;
  gameObject().getComponentsInChildren<AudioSource>(sources, true);
  for (AudioSource* source : sources)
    if (source->clip == clip) source->play();
}

// The Stat's number is the index into `forced_`, so a new Stat needs a larger array and its own
// line in applyForced.
void PlayerTracker::force(Stat stat, float value) {
  forced_[static_cast<int>(stat)] = value;
  applyForced();
}

// The fields keep their forced values: totals count on from there, while speed is read afresh at
// the next step of a running race.
void PlayerTracker::releaseForced() {
  for (auto& f : forced_) f.reset();
}

void PlayerTracker::applyForced() {
  auto take = [this](Stat stat, auto& field) {
    // The value is cast to the field's own type, so forcing 3.7 near misses stores 3.
    if (const auto& f = forced_[static_cast<int>(stat)]) field = static_cast<std::decay_t<decltype(field)>>(*f);
  };
  take(Stat::Speed, speed);
  take(Stat::Distance, distance);
  take(Stat::Score, score);
  take(Stat::NearMisses, nearMisses);
  take(Stat::HighSpeed, highSpeed);
  take(Stat::Opposite, opposite);
}

}  // namespace ot
