#pragma once
#include "platform/engine/component.h"

namespace ot {

class AudioSource;
class RaceDirector;

// Raises the engine hum's pitch with the player's speed, so the car sounds like it revs.
class EngineSound : public Component {
 public:
  static constexpr float kIdlePitch = 0.6f;
  static constexpr float kTopSpeedPitch = 2.0f;

  std::string_view className() const override { return "EngineSound"; }
  void inspect(Inspector& in) override;
  void update() override;

  RaceDirector* director = nullptr;
  AudioSource* source = nullptr;
};

}  // namespace ot
