#pragma once
#include <string>

#include "daily/daily_run.h"
#include "daily/ghost.h"
#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/racing/race_bot.h"
#include "platform/racing/race_director.h"
#include "platform/racing/traffic_manager.h"
#include "platform/racing/vehicle_controller.h"
#include "scenes/build_list.h"
#include "support/engine_fixture.h"

namespace ot::test {

// The whole game on 1 January 2026, started straight into that day's daily run or into a
// one-way free ride on the first road.
struct DailyRace {
  explicit DailyRace(uint64_t engineSeed = 1) : game(gameBuildList(), engineSeed) {}

  // Up to the race scene's third frame, the car on autopilot when asked.
  void start(bool autopilot = false) {
    daily::startDailyRun(game.engine());
    race(autopilot);
  }
  void startFreeRide(bool autopilot = false) {
    crossScene().loading.leveltoload = 2;
    game.store().setInt(keys::kSelectedModeIndex, 0);
    game.engine().scenes().loadScene(scenes::kLoadingIndex);
    race(autopilot);
  }

  void race(bool autopilot) {
    for (int i = 0; i < 900 && !director(); ++i) game.frames(1);
    game.frames(2);
    if (!autopilot || !director()) return;
    GameObject* car = director()->playerCar();
    car->getComponent<VehicleController>()->externalInput = true;
    car->addComponent<RaceBot>();
  }

  RaceDirector* director() {
    for (RaceDirector* d : game.engine().findObjectsOfType<RaceDirector>())
      if (!d->menuScene) return d;
    return nullptr;
  }
  TrafficManager* traffic() { return game.engine().findObjectOfType<TrafficManager>(); }
  Ghost* ghost() { return game.engine().findObjectOfType<Ghost>(); }

  EngineFixture game;
};

}  // namespace ot::test
