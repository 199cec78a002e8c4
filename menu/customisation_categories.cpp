#include "menu/customisation_categories.h"

#include "platform/definitions/save_keys.h"
#include "platform/store/save_store.h"

namespace ot {

const std::array<CustomisationCategory, 5>& customisationCategories() {
  static const std::array<CustomisationCategory, 5> table{{
      {ItemCategory::Spoiler, "SelectSpoliers", "SelectSpoiler", 200, "BUY FOR $ 200", keys::kSpoilerPrefix,
       keys::kSpoilerSuffix, false, "Spoilers not availible for this car."},
      {ItemCategory::Neon, "SelectNeons", "SelectNeon", 100, "BUY FOR $ 100", keys::kNeonPrefix, keys::kNeonSuffix,
       false, ""},
      {ItemCategory::Hood, "SelectHoods", "SelectHood", 150, "BUY FOR $ 150", keys::kHoodPrefix, keys::kHoodSuffix,
       false, "Hoods not availible for this car."},
      {ItemCategory::Paint, "SelectColors", "SelectColor", 80, "BUY FOR $ 80", keys::kColorPrefix,
       keys::kPaintSuffix, true, ""},
      {ItemCategory::Rim, "SelectRims", "SelectRim", 250, "BUY FOR $ 250", keys::kRimPrefix, keys::kRimSuffix, true,
       ""},
  }};
  return table;
}

const CustomisationCategory& customisationCategory(ItemCategory id) {
  for (const auto& category : customisationCategories())
    if (category.id == id) return category;
  return customisationCategories().front();
}

std::string itemHandlerName(const CustomisationCategory& category, int item) {
  std::string name(category.itemHandlerPrefix);
  if (item < 10) name += '0';
  name += std::to_string(item);
  return name;
}

bool itemOwned(const SaveStore& prefs, const CustomisationCategory& category, int item) {
  return (category.firstItemFree && item == 1) || prefs.getInt(keys::compose(category.ownershipPrefix, item)) == 1;
}

}  // namespace ot
