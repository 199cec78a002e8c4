#pragma once

namespace ot {
class Engine;
}

namespace ot::daily {

// Today's run by the local clock: its road and mode go where a free ride's would, its
// traffic seed into the cross-scene state, and the loading scene takes it from there. The
// bests and ghosts of other days are removed first.
void startDailyRun(Engine& engine);

// `Daily.seed`, `Daily.environment`, `Daily.mode`, `Daily.day`, `Daily.best`,
// `Daily.bestEver` (today's, by the clock) and `Daily.active` (a daily run is on).
void registerDailyFields(Engine& engine);

}  // namespace ot::daily
