#pragma once
#include <string_view>
#include <vector>

#include "menu/customisation_categories.h"

namespace ot {

// What one customisation category charges per item, and the text of its buy button.
struct ItemPrice {
  ItemCategory category;
  int price;
  std::string_view buyLabel;  // the buy button's text in this category
};

// The garage's price list of items and upgrades. It is scene content: the scene hands it to
// the menu when it builds it; a menu handed none sells nothing.
struct GaragePrices {
  std::vector<ItemPrice> items;
  std::vector<int> upgradeSteps;  // the step from level 1 to 2 first

  // The price of the category's items; null when the list has none for it.
  const ItemPrice* item(ItemCategory category) const;
  // Price of the step from `level` to level + 1, or 0 when there is no such step.
  int upgradeStep(int level) const;
};

}  // namespace ot
