/*
 * Works out each frame whether a pedal is held, from its Button or from the forced flag that start
 * sets on the gas pedal.
 */
#include "platform/racing/pedal_button.h"

#include "platform/definitions/control_types.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/store/save_store.h"

namespace ot {

void PedalButton::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("held", held);
  in.field("forceHeld", forceHeld);
}

void PedalButton::start() {
  button_ = getComponent<Button>();
  if (role != Role::Gas) return;
  // The gas pedal applies the automatic-gas choice itself: held for good and out of sight.
  bool automatic = engine().prefs().getInt(keys::kAutoRace) == controls::kKeypadOption;
  forceHeld = automatic;
  if (button_) button_->interactable = !automatic;
  // Alpha 0 hides the pedal while its object stays active, so update keeps running and `held`
  // stays true.
  Image* image = button_ && button_->targetGraphic ? button_->targetGraphic : getComponent<Image>();
  if (image) image->color = automatic ? Color{0, 0, 0, 0} : Color{1, 1, 1, 1};
}

// Without a Button, a pedal is held only when forced.
void PedalButton::update() { held = forceHeld || (button_ && button_->pressed); }

}  // namespace ot
