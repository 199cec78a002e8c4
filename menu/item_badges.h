#pragma once
#include <vector>

#include "menu/customisation_categories.h"
#include "platform/engine/component.h"

namespace ot {

class Text;

// The small line on each item button of one customisation panel: a tick once the item is
// the player's, its price while it is not. Refreshed while the panel is shown.
class ItemBadges : public Component {
 public:
  std::string_view className() const override { return "ItemBadges"; }
  void inspect(Inspector& in) override;
  void update() override;

  ItemCategory category = ItemCategory::Spoiler;
  int price = 0;              // of every item of the category, from the scene's price list
  std::vector<Text*> badges;  // item k at k - 1
};

}  // namespace ot
