#pragma once
#include <functional>

namespace ot {

class Engine;
class GameObject;

// What the kit needs from the game that it must not know by name: the race flags, the
// results screen and the race camera. Each engine has its own; the game's scenes fill them
// in when the engine builds its first scene.
struct RaceHooks {
  std::function<bool()> levelComplete;             // the level target has been met
  std::function<void()> setGameOver;               // the player's car crashed
  std::function<bool()> levelDone;                 // the end screen shows the level buttons
  std::function<void(int)> setRouteNumber;         // the loading scene's route number
  std::function<void(GameObject&)> playerSpawned;  // the race camera's target
  std::function<void()> stopDing;                  // a sliding "Money" element arrived
  std::function<int()> selectedCar;                // the car chosen in the garage
  std::function<int()> carOnShow;                  // the car last shown in the garage
  std::function<void()> clearLevelDone;            // a race director starts a new race
  std::function<bool()> restartElsewhere;          // true: the game sent a restart to another race

  // Null-safe reads and calls: a hook the game has not filled in reads as false / 0.
  bool isLevelComplete() const { return levelComplete && levelComplete(); }
  bool isLevelDone() const { return levelDone && levelDone(); }
  bool restartsElsewhere() const { return restartElsewhere && restartElsewhere(); }
  int selectedCarIndex() const { return selectedCar ? selectedCar() : 0; }
  int carOnShowIndex() const { return carOnShow ? carOnShow() : 0; }
  static void call(const std::function<void()>& hook) {
    if (hook) hook();
  }

  static RaceHooks& of(Engine& engine);
};

}  // namespace ot
