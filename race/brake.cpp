#include "race/brake.h"

#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/racing/pedal_button.h"
#include "platform/store/save_store.h"
#include "save/save_keys.h"

namespace ot {

void Brake::update() {
  bool automaticGas = engine().prefs().getInt(keys::kAutoRace) == 1;
  if (auto* button = getComponent<Button>()) button->interactable = automaticGas;
  if (auto* image = getComponent<Image>()) image->color = automaticGas ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0};
  if (auto* pedal = getComponent<PedalButton>()) pedal->setEnabled(automaticGas);
}

}  // namespace ot
