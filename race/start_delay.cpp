/*
 * Turns off running in the background, then loads the menu through a zero-delay invoke, so that
 * the scene change is not requested inside start itself.
 */
#include "race/start_delay.h"

#include "platform/definitions/scene_names.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"

namespace ot {

void StartDelay::inspect(Inspector& in) {
  Component::inspect(in);
  in.handler("Delay", [this] { Delay(); });
}

void StartDelay::start() {
  engine().application().runInBackground = false;
  invoke("Delay", 0, [this] { Delay(); });
}

void StartDelay::Delay() { engine().scenes().loadScene(scenes::kMenuIndex); }

}  // namespace ot
