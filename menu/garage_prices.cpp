/*
 * Looks up item prices by category and upgrade prices by level.
 */
#include "menu/garage_prices.h"

namespace ot {

const ItemPrice* GaragePrices::item(ItemCategory category) const {
  for (const ItemPrice& row : items)
    if (row.category == category) return &row;
  return nullptr;
}

int GaragePrices::upgradeStep(int level) const {
  // With three steps, level 3 reads entry 2 and level 4 gives 0.
  if (level < 1 || static_cast<size_t>(level) > upgradeSteps.size()) return 0;
  return upgradeSteps[static_cast<size_t>(level - 1)];
}

}  // namespace ot
