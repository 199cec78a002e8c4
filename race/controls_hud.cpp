#include "race/controls_hud.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"
#include "save/save_keys.h"

namespace ot {

namespace {
bool seen(const Image* image) { return image && image->isActiveAndEnabled() && image->color.a > 0; }
}  // namespace

void ControlsHud::inspect(Inspector& in) {
  Component::inspect(in);
  for (size_t i = 0; i < steeringButtons.size(); ++i) in.field("steeringButton" + std::to_string(i), steeringButtons[i]);
  for (size_t i = 0; i < captions.size(); ++i) in.field("caption" + std::to_string(i), captions[i].text);
}

void ControlsHud::lateUpdate() {
  // "ControllerType" 0 is the one choice that steers by the on-screen buttons.
  bool buttonSteering = engine().prefs().getInt(keys::kControllerType) == 0;
  for (GameObject* button : steeringButtons) button->setActive(buttonSteering);
  for (const Caption& caption : captions)
    if (caption.text) caption.text->setEnabled(seen(caption.button));
}

}  // namespace ot
