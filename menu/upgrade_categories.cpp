/*
 * Supplies the one table of upgrade categories, and a lookup that uses the category's enum value
 * as the row number.
 */
#include "menu/upgrade_categories.h"

#include "platform/definitions/save_keys.h"

namespace ot {

const std::array<UpgradeCategoryInfo, 3>& upgradeCategories() {
  // Rows must stay in enum order, or the lookup returns another category's keys and scale.
  static const std::array<UpgradeCategoryInfo, 3> table{{
      {UpgradeCategory::Engine, keys::kSpeedLevelSuffix, keys::kSpeedSuffix, 420.0f},
      {UpgradeCategory::Suspension, keys::kHandlingLevelSuffix, keys::kHandlingSuffix, 20.0f},
      {UpgradeCategory::Brakes, keys::kBrakeLevelSuffix, keys::kBrakesSuffix, 10000.0f},
  }};
  return table;
}

const UpgradeCategoryInfo& upgradeCategory(UpgradeCategory id) { return upgradeCategories()[static_cast<int>(id)]; }

}  // namespace ot
