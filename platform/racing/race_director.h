#pragma once
#include <functional>
#include <vector>

#include "platform/definitions/race_modes.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace ot {

class PlayerTracker;
class Scene;

// Builds one player car (its whole object tree with its components) under `parent`.
using CarPrefab = std::function<GameObject*(Scene& scene, GameObject* parent)>;

// Runs a race: spawns the player's car from its list, reads the traffic mode, dresses the
// car, ends the race on a crash, a met target or the end of the time, shows the
// end-of-race canvas and writes the latest score per mode.
class RaceDirector : public Component {
 public:
  static constexpr double kDressDelay = 1.2;
  static constexpr double kEndDelay = 1.0;
  static constexpr double kCameraButtonDelay = 6.0;
  using Mode = modes::RaceMode;
  using enum modes::RaceMode;

  std::string_view className() const override { return "RaceDirector"; }
  void inspect(Inspector& in) override;
  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

  // Scene set-up.
  std::vector<CarPrefab> playerCars;  // catalogue order
  std::vector<float> baseTopSpeed;    // km/h, per car
  std::vector<float> rangeTopSpeed;   // km/h gained over five engine levels, per car
  bool menuScene = false;             // the garage's director: spawns, never races
  GameObject* spawnPoint = nullptr;
  GameObject* gameOverCanvas = nullptr;  // hidden in the scene until the race ends
  GameObject* pausePanel = nullptr;
  GameObject* raceHud = nullptr;
  std::function<void()> displayResults;  // the results screen, called once per race
  float timeTrialSeconds = 60;           // time-trial start time
  float checkpointSeconds = 20;          // added at each checkpoint
  float checkpointSpacing = 1000;        // metres between checkpoints

  int mode = OneWay;
  bool raceEnded = false;
  float timeLeft = 0;  // time trial only

  // Destroys the current player car and spawns car selectedCar.
  void spawnPlayerCar();
  GameObject* playerCar() const { return player_.get(); }

  void PauseButton();
  void ResumeButton();
  void MainMenuButton();
  void RestartButton();
  void CameraButton();
  // Takes the phone's tilt of this moment as straight ahead.
  void RecentreButton();

 private:
  void dressSpawnedCar();
  void endRace(bool crashed);
  void showEndScreen();
  void writeLatestScore();
  void reloadThroughLoadScreen(const std::string& sceneName);
  int carIndex() const;
  void equip(GameObject& car);
  void findDressingParts(GameObject& car);
  void countDown();
  PlayerTracker* tracker() const;

  Handle<GameObject> player_;
  mutable Handle<PlayerTracker> tracker_;  // the player car's, looked up once per car
  Handle<GameObject> chassis_;
  Handle<GameObject> wheels_;
  bool endScreenShown_ = false;
  int checkpointsPassed_ = 0;
  double loadedAt_ = 0;  // unscaled time the director was created
};

}  // namespace ot
