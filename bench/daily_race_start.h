#pragma once
#include "daily/daily_run.h"
#include "platform/engine/engine.h"
#include "platform/racing/race_director.h"
#include "scenes/build_list.h"

namespace ot::bench {

// The game on `engine` from its boot scene into today's daily run, up to the frame its
// race director has the player's car; null when the race never came.
inline RaceDirector* startDailyRace(Engine& engine) {
  engine.scenes().setBuildList(gameBuildList());
  engine.scenes().loadScene(0);
  engine.scenes().applyPendingLoad();
  daily::startDailyRun(engine);
  for (int i = 0; i < 900; ++i) {
    engine.frame(1.0 / 60.0);
    for (RaceDirector* candidate : engine.findObjectsOfType<RaceDirector>())
      if (!candidate->menuScene && candidate->playerCar()) return candidate;
  }
  return nullptr;
}

}  // namespace ot::bench
