#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ot::daily {

// What the player's car drove with in one physics step, as whole numbers: gas and brake
// 0..255, steer -127 (left) .. 127. A recorded run drives with exactly these values, so a
// replay fed the same numbers drives the same race.
struct StepInput {
  uint8_t gas = 0, brake = 0;
  int8_t steer = 0;
  friend bool operator==(const StepInput&, const StepInput&) = default;

  static StepInput of(float gas, float brake, float steer);
  float gasValue() const { return static_cast<float>(gas) / 255.0f; }
  float brakeValue() const { return static_cast<float>(brake) / 255.0f; }
  float steerValue() const { return static_cast<float>(steer) / 127.0f; }
};

// Packs inputs as runs: a held input costs a byte per 64 steps, a steer that moves a
// little (tilt) a byte per step, any other change four bytes.
std::string encodeInputs(const std::vector<StepInput>& inputs);

// Nullopt unless `bytes` holds exactly `count` inputs; never reads past its end.
std::optional<std::vector<StepInput>> decodeInputs(std::string_view bytes, size_t count);

}  // namespace ot::daily
