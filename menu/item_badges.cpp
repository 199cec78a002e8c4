/*
 * Rewrites one category's badges from the save on each update, so an item just bought changes from
 * price to tick without being told.
 */
#include "menu/item_badges.h"
#include "save/cash.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"

namespace ot {

namespace {
constexpr const char* kOwnedTick = "\u2713";
}

void ItemBadges::inspect(Inspector& in) {
  Component::inspect(in);
  for (size_t i = 0; i < badges.size(); ++i) in.field("badge" + std::to_string(i + 1), badges[i]);
}

void ItemBadges::update() {
  const CustomisationCategory& info = customisationCategory(category);
  const std::string priceText = cashText(price);
  // Badges count from 0 and items from 1: badges[2] shows item 3.
  for (size_t i = 0; i < badges.size(); ++i)
    if (Text* badge = badges[i])
      badge->text = itemOwned(engine().prefs(), info, static_cast<int>(i) + 1) ? kOwnedTick : priceText;
}

}  // namespace ot
