/*
 * Turns the clock's date into a race by splitting the day's road: day, seed and level go into the
 * cross-scene state, the mode into the save. All of it is written before the loading scene is
 * asked for. A restart on another date takes the same path. The console fields that depend on the
 * day work it out on each read, so they follow the clock, not the run in progress.
 */
#include "daily/daily_run.h"

#include <string>

#include "daily/daily_road.h"
#include "daily/ghost_store.h"
#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/engine/engine.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"
#include "save/environment_routes.h"

namespace ot::daily {

void startDailyRun(Engine& engine) {
  DailyRoad road = dailyRoad(engine.clock().now());
  crossScene().daily = {true, road.day, road.seed};
  crossScene().loading.leveltoload = environmentRoute(road.environment);
  engine.prefs().setInt(keys::kSelectedModeIndex, road.mode);
  removeLongPastDays(engine.prefs(), road.day);
  engine.log().info("Daily run " + std::to_string(road.day) + ": environment " + std::to_string(road.environment) +
                    ", mode " + std::to_string(road.mode) + ", seed " + std::to_string(road.seed));
  engine.scenes().loadScene(scenes::kLoadingIndex);
}

bool restartOnNewDay(Engine& engine) {
  const auto& run = crossScene().daily;
  // Any difference in date counts, so a clock set back also starts that date's run.
  if (!run.active || run.day == dateNumber(engine.clock().now())) return false;
  startDailyRun(engine);
  return true;
}

void registerDailyFields(Engine& engine) {
  StaticFields& table = engine.staticFields();
  // Copied into the getters along with its reference to the engine, so they work after this
  // function returns, as long as the engine lives.
  auto today = [&engine] { return dailyRoad(engine.clock().now()); };
  auto number = [](auto value) { return InspectValue{static_cast<int64_t>(value)}; };
  table.add("Daily", "seed", [=] { return number(today().seed); });
  table.add("Daily", "environment", [=] { return number(today().environment); });
  table.add("Daily", "mode", [=] { return number(today().mode); });
  table.add("Daily", "day", [=] { return number(today().day); });
  table.add("Daily", "best", [=, &engine] { return InspectValue{double{dailyBest(engine.prefs(), today().day)}}; });
  table.add("Daily", "bestEver", [&engine] { return InspectValue{double{dailyBestEver(engine.prefs())}}; });
  table.add("Daily", "active", [] { return InspectValue{crossScene().daily.active}; });
}

}  // namespace ot::daily
