/*
 * Connects the racing kit's callbacks to the game's cross-scene state. Each lambda calls
 * crossScene() when it runs, not when it is installed, so it sees the current values. The restart
 * hook keeps a reference to the engine, which must outlive it.
 */
#include "scenes/race_hooks_setup.h"

#include "daily/daily_run.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/racing/race_hooks.h"
#include "save/cross_scene_state.h"

namespace ot {

void installRaceHooks(Engine& engine) {
  RaceHooks& hooks = RaceHooks::of(engine);
  hooks.levelComplete = [] { return crossScene().race.levelComplete; };
  hooks.setGameOver = [] { crossScene().race.gameOver = true; };
  hooks.levelDone = [] { return crossScene().race.levelDone; };
  hooks.clearLevelDone = [] { crossScene().race.levelDone = false; };
  hooks.setRouteNumber = [](int route) { crossScene().loading.leveltoload = route; };
  hooks.playerSpawned = [](GameObject& car) { crossScene().singletons.smoothCameraTarget.reset(&car); };
  hooks.stopDing = [] {
    // The handle can be empty, and then there is nothing to stop.
    if (AudioSource* ding = crossScene().singletons.dingSound.get()) ding->stop();
  };
  hooks.selectedCar = [] { return crossScene().menu.selectedCar; };
  hooks.carOnShow = [] { return crossScene().menu.carcounter; };
  hooks.restartElsewhere = [&engine] { return daily::restartOnNewDay(engine); };
}

}  // namespace ot
