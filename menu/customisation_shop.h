#pragma once
#include "menu/customisation_categories.h"
#include "menu/menu_part.h"

namespace ot {

class GarageMessages;
class Purchases;

// The garage's customisation: the panel and its five categories, trying an item on the
// showroom car, fitting or buying it, and dressing the car on show in its saved look.
class CustomisationShop : MenuPart {
 public:
  CustomisationShop(MenuScript& menu, GarageMessages& messages, Purchases& purchases)
      : MenuPart(menu), messages_(messages), purchases_(purchases) {}

  void togglePanel();
  void selectCategory(ItemCategory category);
  void selectItem(ItemCategory category, int item);
  void buyPendingItem();
  void showSavedLook();

 private:
  void previewItem(ItemCategory category, int item);

  GarageMessages& messages_;
  Purchases& purchases_;
};

}  // namespace ot
