#pragma once
#include <array>

#include "platform/engine/component.h"

namespace ot {

class AudioSource;
class RaceDirector;

// Raises the engine hum's pitch with the player's speed, so the car sounds like it revs,
// and the wind's volume with it.
class EngineSound : public Component {
 public:
  static constexpr float kIdlePitch = 0.6f;
  static constexpr float kTopSpeedPitch = 2.0f;
  // Where each of the five gears tops out, as shares of the top speed.
  static constexpr std::array<float, 5> kGearTops{0.16f, 0.34f, 0.53f, 0.74f, 1.0f};
  static constexpr float kSpeedShareOfPitch = 0.6f;
  static constexpr float kTopSpeedWind = 0.5f;  // the wind's volume at top speed

  // The share of the pitch range the engine sings at this share of the top speed.
  static float revs(float speedShare);

  std::string_view className() const override { return "EngineSound"; }
  void inspect(Inspector& in) override;
  void update() override;

  RaceDirector* director = nullptr;
  AudioSource* source = nullptr;
  AudioSource* wind = nullptr;  // the rush of air, rising with the speed
};

}  // namespace ot
