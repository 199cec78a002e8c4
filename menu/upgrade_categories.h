#pragma once
#include <array>
#include <string>
#include <string_view>

namespace ot {

enum class UpgradeCategory { Engine, Suspension, Brakes };

// One performance category of the garage: its save keys and the full scale of its bar.
struct UpgradeCategoryInfo {
  UpgradeCategory id;
  std::string levelSuffix;     // "CAR" + car + suffix: level 1..5
  std::string progressSuffix;  // "CAR" + car + suffix: the bar's value (float)
  float barScale;
};

inline constexpr int kTopUpgradeLevel = 5;
// Each purchase moves the bar a quarter of the way from the car's minimum to its maximum.
inline constexpr float kProgressStep = 0.25f;

const std::array<UpgradeCategoryInfo, 3>& upgradeCategories();
const UpgradeCategoryInfo& upgradeCategory(UpgradeCategory id);

}  // namespace ot
