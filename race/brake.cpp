/*
 * Switches the brake on or off by the saved control option. update() reads the option each time it
 * runs, so a changed setting takes effect while the scene is running. The three components are
 * looked up once in start(), and any of them may be absent.
 */
#include "race/brake.h"

#include "platform/definitions/control_types.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/racing/pedal_button.h"
#include "platform/store/save_store.h"

namespace ot {

// The button, image and pedal it drives, readable by scripts.
void Brake::inspect(Inspector& in) {
  Component::inspect(in);
  // These look the component up when the value is read instead of using the pointers from start(),
  // so they also work before start() has run.
  in.value("button", [this] { return InspectValue{static_cast<Component*>(getComponent<Button>())}; });
  in.value("image", [this] { return InspectValue{static_cast<Component*>(getComponent<Image>())}; });
  in.value("pedal", [this] { return InspectValue{static_cast<Component*>(getComponent<PedalButton>())}; });
}

void Brake::start() {
  button_ = getComponent<Button>();
  image_ = getComponent<Image>();
  pedal_ = getComponent<PedalButton>();
}

void Brake::update() {
  bool automaticGas = engine().prefs().getInt(keys::kAutoRace) == controls::kKeypadOption;
  if (button_) button_->interactable = automaticGas;
  // Hidden through alpha 0; the image component itself is not disabled.
  if (image_) image_->color = automaticGas ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0};
  if (pedal_) pedal_->setEnabled(automaticGas);
}

}  // namespace ot
