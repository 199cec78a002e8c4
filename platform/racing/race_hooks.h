#pragma once
#include <functional>

namespace ot {

class GameObject;

// What the kit needs from the game that it must not know by name: the race flags, the
// results screen and the race camera. The game's scenes fill these in once at start-up.
struct RaceHooks {
  std::function<bool()> levelComplete;             // the level target has been met
  std::function<void()> setGameOver;               // the player's car crashed
  std::function<bool()> levelDone;                 // the end screen shows the level buttons
  std::function<void(int)> setRouteNumber;         // the loading scene's route number
  std::function<void(GameObject&)> playerSpawned;  // the race camera's target
  std::function<void()> stopDing;                  // a sliding "Money" element arrived
  std::function<int()> selectedCar;                // the car chosen in the garage
  std::function<int()> carOnShow;                  // the car last shown in the garage

  static RaceHooks& instance();
};

}  // namespace ot
