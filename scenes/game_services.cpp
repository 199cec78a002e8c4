/*
 * Connects an engine to the game's hooks and named fields exactly once, using a marker type stored
 * among the engine's own services, so separate engines are each wired on their own.
 */
#include "scenes/game_services.h"

#include "daily/daily_run.h"
#include "platform/engine/engine.h"
#include "platform/racing/kit_settings.h"
#include "save/cross_scene_state.h"
#include "scenes/race_hooks_setup.h"

namespace ot {

namespace {
// Marks an engine the game has already wired.
struct GameServicesProvided {};
}  // namespace

void provideGameServices(Engine& engine) {
  if (engine.services().find<GameServicesProvided>()) return;
  // Leaves the marker that the check above looks for, before any of the wiring starts.
  engine.services().get<GameServicesProvided>();
  installRaceHooks(engine);
  registerCrossSceneFields(engine.staticFields());
  daily::registerDailyFields(engine);
  KitSettings::of(engine);
}

}  // namespace ot
