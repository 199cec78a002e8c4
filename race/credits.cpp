/*
 * Moves the roll's position down to endY a little each frame, then loads the menu; escape or the
 * pad's b button leaves at once.
 */
#include "race/credits.h"

#include "platform/definitions/scene_names.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/widget.h"

namespace ot {

void Credits::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("scrollSpeed", scrollSpeed);
  in.field("endY", endY);
  in.value("scrollY",
           [this] { return InspectValue{static_cast<double>(scrollContent ? scrollContent->position.y : 0)}; });
}

void Credits::start() {
  engine().time().setTimeScale(1);
  if (auto* music = getComponent<AudioSource>()) music->play();
}

void Credits::update() {
  const Input& input = engine().input();
  if (input.keyDown("escape") || input.pad.buttonDown("b")) return backToMenu();
  if (!scrollContent) return;
  // Speed times frame time keeps the pace independent of the frame rate: from 0 at 60 per second,
  // -900 is reached after 15 seconds.
  scrollContent->position.y -= scrollSpeed * static_cast<float>(engine().time().deltaTime());
  if (scrollContent->position.y <= endY) backToMenu();
}

void Credits::backToMenu() {
  // Should another update run before the scene changes, the flag keeps the load to one request.
  if (leaving_) return;
  leaving_ = true;
  engine().scenes().loadScene(scenes::kMenuIndex);
}

}  // namespace ot
