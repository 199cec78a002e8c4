#pragma once

namespace ot {
class Engine;
}

namespace ot::daily {

// Today's run by the local clock: its road and mode go where a free ride's would, its
// traffic seed into the cross-scene state, and the loading scene takes it from there. The
// bests and ghosts of days long past are removed first.
void startDailyRun(Engine& engine);

// A daily run restarted after midnight races the new day's road: yesterday's would raise a
// best that nothing shows any more. False, and nothing done, for any other restart.
bool restartOnNewDay(Engine& engine);

// `Daily.seed`, `Daily.environment`, `Daily.mode`, `Daily.day`, `Daily.best`,
// `Daily.bestEver` (today's, by the clock) and `Daily.active` (a daily run is on).
void registerDailyFields(Engine& engine);

}  // namespace ot::daily
