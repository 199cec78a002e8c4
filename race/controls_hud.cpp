/*
 * Reads the saved steering mode anew each frame and fits the race HUD to it, so a change made on
 * the pause panel shows without any message to this component.
 */
#include "race/controls_hud.h"

#include <string>

#include "platform/definitions/control_types.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {
// Alpha counts too, because ControllerTypeMenu hides the gas pedal by colour and leaves its object
// active.
bool seen(const Image* image) { return image && image->isActiveAndEnabled() && image->color.a > 0; }
}  // namespace

void ControlsHud::inspect(Inspector& in) {
  Component::inspect(in);
  for (size_t i = 0; i < steeringButtons.size(); ++i)
    in.field("steeringButton" + std::to_string(i), steeringButtons[i]);
  for (size_t i = 0; i < captions.size(); ++i) in.field("caption" + std::to_string(i), captions[i].text);
}

void ControlsHud::lateUpdate() {
  bool buttonSteering = engine().prefs().getInt(keys::kControllerType) == controls::kSteerByButtons;
  // Entries must not be null here, whereas a caption may lack its button or its text.
  for (GameObject* button : steeringButtons) button->setActive(buttonSteering);
  for (const Caption& caption : captions)
    if (caption.text) caption.text->setEnabled(seen(caption.button));
}

}  // namespace ot
