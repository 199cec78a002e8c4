#pragma once
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/material.h"

namespace ot {

class AudioSource;
class FlyingPieces;

// The looks of the player's car in motion: brake lights while it brakes, tyre smoke and a
// squeal under a hard stop, a horn from the car it cuts in on at every other near miss,
// sparks and a few pieces of debris at a crash. The pieces are plain meshes in
// the world, with no collider and no draw from any random stream, so the race plays out
// exactly as it would without them.
class CarEffects : public Component {
 public:
  static constexpr int kSmokePuffs = 24;
  static constexpr int kSparks = 16;
  static constexpr int kDebris = 6;
  static constexpr float kSmokeFromKmh = 45;

  std::string_view className() const override { return "CarEffects"; }
  void inspect(Inspector& in) override;
  void start() override;
  void update() override;

  Material* tailLights = nullptr;  // the car's own, lit up while braking
  Color tailDim{0.5f, 0.03f, 0.03f, 1};
  Color tailLit{1, 0.12f, 0.08f, 1};
  Material* smoke = nullptr;
  Material* spark = nullptr;
  Material* debris = nullptr;
  float rearAxle = -1.4f;  // z of the rear wheels, along the car
  float track = 0.8f;      // x of the rear wheels either side of the centre
  AudioSource* squeal = nullptr;
  AudioSource* horn = nullptr;

  int activePieces() const;

 private:
  void emitSmoke();
  void burst();

  Handle<FlyingPieces> pieces_;
  size_t firstSpark_ = 0, firstDebris_ = 0;
  size_t nextPuff_ = 0;
  float sinceLastPuff_ = 0;
  bool burst_ = false;
  int seenNearMisses_ = 0;
};

}  // namespace ot
