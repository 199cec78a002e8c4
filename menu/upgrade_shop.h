#pragma once
#include "menu/menu_part.h"
#include "menu/upgrade_categories.h"

namespace ot {

class GameObject;
class GarageMessages;
class Purchases;

// The garage's performance upgrades: the upgrades panel and its three sub-panels, buying the
// next level of a category, and the three stat bars of the car on show.
class UpgradeShop : MenuPart {
 public:
  UpgradeShop(MenuScript& menu, GarageMessages& messages, Purchases& purchases)
      : MenuPart(menu), messages_(messages), purchases_(purchases) {}

  void togglePanel();
  void toggleSubPanel(UpgradeCategory category);
  void buyNextLevel(UpgradeCategory category);
  void showFillBars();

 private:
  GarageMessages& messages_;
  Purchases& purchases_;
};

}  // namespace ot
