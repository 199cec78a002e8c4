#pragma once
#include "menu/menu_part.h"
#include "platform/engine/math.h"

namespace ot {

class GarageMessages;
class UpgradeShop;

// The garage's car on show: opening the garage on it, stepping through the twelve cars,
// its name, price and lock, and choosing it for the race.
class GarageStepping : MenuPart {
 public:
  GarageStepping(MenuScript& menu, GarageMessages& messages, UpgradeShop& upgrades)
      : MenuPart(menu), messages_(messages), upgrades_(upgrades) {}

  void openGarage();
  void step(int step);
  // Each frame: name, price, buy button and lock of the car on show.
  void showCarOnShow();
  void chooseCarOnShow();
  // The garage's car view is the screen on top at this touch: no other panel or dialog
  // covers it.
  bool carViewOnTop(Vec2 touch) const;

 private:
  void showOnlyCarOnShow();
  void takeSavedPaintForRace();

  GarageMessages& messages_;
  UpgradeShop& upgrades_;
};

}  // namespace ot
