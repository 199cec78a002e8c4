/*
 * Turns the brake's pedal, button and image on only while the saved kAutoRace option equals
 * kKeypadOption. The option is read again each frame, so a change made during the race takes
 * effect without a restart.
 */
#include "race/secondary_brake.h"

#include "platform/definitions/control_types.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/racing/pedal_button.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"

namespace ot {

// The button, image and pedal it drives, readable by scripts.
void SecondaryBrake::inspect(Inspector& in) {
  Component::inspect(in);
  // Looked up on each read rather than taken from button_, so the answer does not depend on start
  // having run.
  in.value("button", [this] { return InspectValue{static_cast<Component*>(getComponent<Button>())}; });
  in.value("image", [this] { return InspectValue{static_cast<Component*>(getComponent<Image>())}; });
  in.value("pedal", [this] { return InspectValue{static_cast<Component*>(getComponent<PedalButton>())}; });
}

void SecondaryBrake::start() {
  button_ = getComponent<Button>();
  image_ = getComponent<Image>();
  pedal_ = getComponent<PedalButton>();
}

void SecondaryBrake::update() {
  bool automaticGas = engine().prefs().getInt(keys::kAutoRace) == controls::kKeypadOption;
  if (pedal_) pedal_->setEnabled(automaticGas);
  if (button_) button_->interactable = automaticGas;
  // Pausing affects only the image; the pedal and button follow the option alone.
  if (image_) image_->setEnabled(automaticGas && !crossScene().race.ISPaused);
}

}  // namespace ot
