/*
 * Clears the shared levelDone flag at start, then sets it and swaps the captions once
 * levelComplete is seen.
 */
#include "race/scriptt.h"

#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "save/cross_scene_state.h"

namespace ot {

void Scriptt::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("NextLevel", NextLevel);
  in.field("Restart", Restart);
  in.field("once", once);
}

void Scriptt::start() {
  once = true;
  crossScene().race.levelDone = false;
}

void Scriptt::update() {
  // The steps below repeat each frame while both flags hold, so a caption changed elsewhere is
  // written back.
  if (!crossScene().race.levelComplete || !once) return;
  crossScene().race.levelDone = true;
  setCaption(NextLevel, "RESTART");
  setCaption(Restart, "NEXT LEVEL");
}

void Scriptt::setCaption(GameObject* button, const char* caption) {
  if (Text* text = button->getComponentInChildren<Text>(true)) text->text = caption;
}

}  // namespace ot
