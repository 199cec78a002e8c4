#pragma once
#include "menu/menu_part.h"

namespace ot {

class GarageMessages;

// Cash leaving the garage: the one charge every purchase goes through, and the purchase
// of the car on show with its markers.
class Purchases : MenuPart {
 public:
  Purchases(MenuScript& menu, GarageMessages& messages) : MenuPart(menu), messages_(messages) {}

  // Takes `price` from the balance when it covers it; otherwise says so and takes nothing.
  bool pay(int price);
  void buyCarOnShow();
  void countCarBought();

 private:
  GarageMessages& messages_;
};

}  // namespace ot
