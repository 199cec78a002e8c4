#include "menu/garage_messages.h"

#include <string>

#include "menu/menu_script.h"
#include "platform/engine/engine.h"
#include "platform/engine/text.h"

namespace ot {

void GarageMessages::showError() {
  if (menu().errorMessage) menu().errorMessage->setEnabled(true);
}

void GarageMessages::showError(std::string_view text) {
  if (menu().errorMessage) menu().errorMessage->text = std::string(text);
  showError();
}

void GarageMessages::showRefusal(std::string_view text) {
  Text* message = menu().cannotApplyColor;
  if (!message) return;
  message->text = std::string(text);
  message->setEnabled(true);
}

// Both messages share one countdown: it only runs while a message is up and restarts
// shorter after each hide, so the first message of a visit stays longest.
void GarageMessages::runTimers() {
  countDown(menu().errorMessage, MenuScript::kErrorMessageTime);
  countDown(menu().cannotApplyColor, MenuScript::kColorMessageTime);
}

void GarageMessages::countDown(Text* message, float resetTo) {
  if (!message || !message->enabled()) return;
  float& timer = menu().errortimer;
  if (timer >= 0) timer -= static_cast<float>(engine().time().deltaTime());
  if (timer <= 0) {
    timer = resetTo;
    message->setEnabled(false);
  }
}

}  // namespace ot
