#pragma once
#include <string_view>

#include "menu/menu_part.h"

namespace ot {

class Text;

// The garage's two timed messages: `errorMessage` (the car must be bought first) and
// `cannotApplyColor` (why a purchase or a category was refused).
class GarageMessages : MenuPart {
 public:
  explicit GarageMessages(MenuScript& menu) : MenuPart(menu) {}

  // Shows `errorMessage` with the text it holds.
  void showError();
  void showError(std::string_view text);
  void showRefusal(std::string_view text);
  // Each frame: hides a message once its time is up.
  void runTimers();

 private:
  void countDown(Text* message, float resetTo);
};

}  // namespace ot
