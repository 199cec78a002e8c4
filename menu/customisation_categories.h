#pragma once
#include <array>
#include <string>
#include <string_view>

namespace ot {

class SaveStore;

enum class ItemCategory { Spoiler, Neon, Hood, Paint, Rim };

// One row of the garage's customisation: how an item is owned and fitted, and the names its
// buttons are bound under. What it costs is scene content (GaragePrices).
struct CustomisationCategory {
  ItemCategory id;
  std::string_view selectorHandler;     // "SelectSpoliers": opens or closes the panel
  std::string_view itemHandlerPrefix;   // "SelectSpoiler" + "01".."10"
  std::string ownershipPrefix;          // + item number, shared by every car
  std::string fittedSuffix;             // "CAR" + car + suffix holds the fitted item index
  bool firstItemFree;                   // paint 1 and rim 1 need no purchase
  std::string_view unavailableMessage;  // shown on the car without this group; empty: every car has it
};

inline constexpr int kCarWithoutSpoilerAndHood = 10;
inline constexpr int kItemsPerCategory = 10;

// In the order the buy button looks for the open panel: spoilers, neon kits, hoods, paint, rims.
const std::array<CustomisationCategory, 5>& customisationCategories();
const CustomisationCategory& customisationCategory(ItemCategory id);

// "SelectSpoiler03" for item 3.
std::string itemHandlerName(const CustomisationCategory& category, int item);

// Item 1..10 of the category is the player's: bought once for every car, or free.
bool itemOwned(const SaveStore& prefs, const CustomisationCategory& category, int item);

}  // namespace ot
