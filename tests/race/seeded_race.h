#pragma once
#include <string>

#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/racing/race_bot.h"
#include "platform/racing/race_director.h"
#include "platform/racing/vehicle_controller.h"
#include "save/loading_script.h"
#include "support/engine_fixture.h"

namespace ot::test {

// Goes from the loading scene into the free-ride race of this mode with car `car`, and
// hands the player's car to the race bot or to full gas straight ahead. Returns the car.
inline GameObject* startSeededRace(EngineFixture& game, int car, int mode, bool autopilot) {
  crossScene().menu.selectedCar = car;
  crossScene().menu.carcounter = car;
  game.store().setInt(keys::kSelectedModeIndex, mode);
  crossScene().loading.leveltoload = 2;
  game.engine().scenes().loadScene(scenes::kLoadingIndex);
  std::string target(LoadingScript::sceneForRoute(2));
  for (int i = 0; i < 600 && game.scene().name() != target; ++i) game.frames(1);
  game.frames(2);
  GameObject* player = game.engine().findObjectOfType<RaceDirector>()->playerCar();
  auto* vehicle = player->getComponent<VehicleController>();
  vehicle->externalInput = true;
  if (autopilot)
    player->addComponent<RaceBot>();
  else
    vehicle->gas = 1;
  return player;
}

}  // namespace ot::test
