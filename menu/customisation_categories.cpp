/*
 * Keeps the fixed table of the five customisation categories and answers questions about it: the
 * row for an id, the bound name of an item button, and whether an item is the player's. The shop
 * and the item badges both ask itemOwned, so they agree on ownership. The save is only read here.
 */
#include "menu/customisation_categories.h"

#include "platform/definitions/save_keys.h"
#include "platform/store/save_store.h"

namespace ot {

const std::array<CustomisationCategory, 5>& customisationCategories() {
  static const std::array<CustomisationCategory, 5> table{{
      {ItemCategory::Spoiler, "SelectSpoliers", "SelectSpoiler", keys::kSpoilerPrefix, keys::kSpoilerSuffix, false,
       "Spoilers not availible for this car."},
      {ItemCategory::Neon, "SelectNeons", "SelectNeon", keys::kNeonPrefix, keys::kNeonSuffix, false, ""},
      {ItemCategory::Hood, "SelectHoods", "SelectHood", keys::kHoodPrefix, keys::kHoodSuffix, false,
       "Hoods not availible for this car."},
      {ItemCategory::Paint, "SelectColors", "SelectColor", keys::kColorPrefix, keys::kPaintSuffix, true, ""},
      {ItemCategory::Rim, "SelectRims", "SelectRim", keys::kRimPrefix, keys::kRimSuffix, true, ""},
  }};
  return table;
}

const CustomisationCategory& customisationCategory(ItemCategory id) {
  // An id without a row falls through to the first row, spoilers, so the caller still gets a valid
  // reference.
  for (const auto& category : customisationCategories())
    if (category.id == id) return category;
  return customisationCategories().front();
}

std::string itemHandlerName(const CustomisationCategory& category, int item) {
  std::string name(category.itemHandlerPrefix);
  // Pads to two digits: item 9 ends in "09", item 10 in "10".
  if (item < 10) name += '0';
  name += std::to_string(item);
  return name;
}

bool itemOwned(const SaveStore& prefs, const CustomisationCategory& category, int item) {
  // A free item 1 needs no save entry; otherwise only a stored value of exactly 1 counts.
  return (category.firstItemFree && item == 1) || prefs.getInt(keys::compose(category.ownershipPrefix, item)) == 1;
}

}  // namespace ot
