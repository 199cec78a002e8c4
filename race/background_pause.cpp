/*
 * Clicks the pause button for the player when the application is paused, if the race is still
 * running and the button could be pressed.
 */
#include "race/background_pause.h"

#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/inspector.h"
#include "save/cross_scene_state.h"

namespace ot {

void BackgroundPause::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("pauseButton", pauseButton);
}

void BackgroundPause::onApplicationPause(bool paused) {
  const auto& race = crossScene().race;
  // The call with paused false does nothing, so nothing resumes here.
  if (!paused || !pauseButton || race.ISPaused || race.gameOver || race.levelComplete) return;
  if (!pauseButton->gameObject().activeInHierarchy() || !pauseButton->interactable) return;
  pauseButton->click();
}

}  // namespace ot
