/*
 * Reads the car's brake, speed, near misses and crash flag every frame and turns them into lights,
 * sounds and flying pieces. At start it fills one FlyingPieces pool with smoke, sparks and debris,
 * and each kind is later launched by its own index range. The last near-miss count and the burst
 * flag make the horn and the crash burst answer to changes, not to states that last.
 */
#include "race/car_effects.h"

#include <cmath>

#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/vehicle_controller.h"
#include "race/flying_pieces.h"

namespace ot {

namespace {

constexpr float kPuffEvery = 0.05f;          // seconds
constexpr float kGoldenAngle = 2.39996323f;  // spreads the burst evenly without any dice

}  // namespace

void CarEffects::inspect(Inspector& in) {
  Component::inspect(in);
  in.value("activePieces", [this] { return InspectValue{int64_t{activePieces()}}; });
}

void CarEffects::start() {
  auto* pieces = gameObject().scene().createObject("CarEffects")->addComponent<FlyingPieces>();
  // Smoke must be added first: emitSmoke counts its puffs from index 0 and keeps no first index of
  // its own.
  pieces->add(kSmokePuffs, smoke, "Smoke");
  firstSpark_ = pieces->add(kSparks, spark, "Spark");
  firstDebris_ = pieces->add(kDebris, debris, "Debris");
  pieces_.reset(pieces);
}

int CarEffects::activePieces() const { return pieces_.get() ? pieces_->active() : 0; }

// Smoke stays where the tyres left it.
void CarEffects::emitSmoke() {
  sinceLastPuff_ += static_cast<float>(engine().time().deltaTime());
  // Time adds up only in frames that smoke, and starting again from zero gives one pair of puffs
  // at most per frame, however long the frame was.
  if (sinceLastPuff_ < kPuffEvery) return;
  sinceLastPuff_ = 0;
  const Transform& car = transform();
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 at = car.position() + car.rotation().rotate({side * track, 0.25f, rearAxle});
    // The index runs round the 24 puffs, two per launch, so the oldest is reused after 12
    // launches. Each puff rises slowly and grows by 2.2 times its size, from 0.35 to 1.12.
    pieces_->launch(nextPuff_++ % kSmokePuffs, {at, {0, 0.6f, 0}, 0.9f, 0.35f, 2.2f, false});
  }
}

// Sparks fly wide and fast from the nose, debris tumbles a little way; both fall.
void CarEffects::burst() {
  const Transform& car = transform();
  const Vec3 nose = car.position() + car.rotation().rotate({0, 0.6f, 2.0f});
  auto spray = [&](size_t first, int count, float speed, float life, float size) {
    for (int i = 0; i < count; ++i) {
      const float angle = kGoldenAngle * static_cast<float>(i);
      // Lift cycles through 0.3, 0.53, 0.77 and 1, so neighbouring pieces leave at different
      // heights. The forward part below stays between 0.1 and 1.1, so none flies back over the
      // car.
      const float lift = 0.3f + 0.7f * static_cast<float>(i % 4) / 3;
      const Vec3 direction{std::cos(angle), lift, std::sin(angle) * 0.5f + 0.6f};
      pieces_->launch(first + static_cast<size_t>(i),
                      {nose, car.rotation().rotate(direction) * speed, life, size, 0, true});
    }
  };
  spray(firstSpark_, kSparks, 6, 0.8f, 0.12f);
  spray(firstDebris_, kDebris, 4, 1.6f, 0.18f);
}

void CarEffects::update() {
  const auto* vehicle = getComponent<VehicleController>();
  const auto* tracker = getComponent<PlayerTracker>();
  if (!vehicle || !tracker || !pieces_.get()) return;
  const bool braking = vehicle->brake > 0.3f && vehicle->speedKmh() > 2 && !tracker->crashed;
  if (tailLights) tailLights->color = braking ? tailLit : tailDim;
  if (braking && vehicle->brake > 0.6f && vehicle->speedKmh() > kSmokeFromKmh) {
    emitSmoke();
    if (squeal && !squeal->isPlaying()) squeal->play();
  }
  // Sounds when the count rises to an odd number: the first, third and fifth near miss.
  if (tracker->nearMisses > seenNearMisses_ && tracker->nearMisses % 2 == 1 && horn) horn->play();
  seenNearMisses_ = tracker->nearMisses;
  if (tracker->crashed && !burst_) {
    burst_ = true;
    // From the crash on, the pieces move by unscaled time, so the burst still flies if the game's
    // clock stops.
    pieces_->realTime = true;
    burst();
  }
}

}  // namespace ot
