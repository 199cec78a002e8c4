/*
 * Runs a race scene from the spawning of the player's car to the end screen. awake() settles the
 * mode and clock, start() spawns and equips the car, and a delayed call then fits the parts and
 * speed the player has saved. While the race runs, update() watches for a crash or a completed
 * level and fixedUpdate() runs the time trial clock. Both finish in endRace(), whose raceEnded
 * flag stops them from ending it again, and the end screen follows after a delay. In a menu scene
 * the car is spawned too, but without control or running statistics.
 */
#include "platform/racing/race_director.h"

#include <cmath>
#include <limits>

#include "platform/definitions/car_prefab.h"
#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/loading/loading_screen_service.h"
#include "platform/racing/camera_hand_over.h"
#include "platform/racing/chase_camera.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_hooks.h"
#include "platform/racing/tilt_calibration.h"
#include "platform/racing/traffic_manager.h"
#include "platform/racing/vehicle_controller.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {
constexpr float kBaseEngineTorque = 4200;
constexpr float kEngineTorquePerCar = 300;
constexpr float kEngineLevels = 5;
const Vec3 kCarBox{2.0f, 1.4f, 4.4f};

template <class T>
T* findInScene(Scene& scene) {
  T* found = nullptr;
  scene.forEachObject([&](GameObject& o) {
    // The walk visits every object, so the test on `found` is what keeps the first match from
    // being replaced by a later one.
    if (!found && !o.destroyed()) found = o.getComponent<T>();
  });
  return found;
}

template <class T>
T* ensure(GameObject& car) {
  if (T* own = car.getComponent<T>()) return own;
  return car.addComponent<T>();
}

// Triggers do not count, so a car that carries nothing but triggers still gets a hull from
// equip().
bool hasSolidCollider(const GameObject& car) {
  std::vector<BoxCollider*> colliders;
  car.getComponentsInChildren<BoxCollider>(colliders, true);
  for (const BoxCollider* c : colliders)
    if (!c->isTrigger) return true;
  return false;
}

void setActive(GameObject* object, bool active) {
  if (object) object->setActive(active);
}

int32_t truncatedScore(float score) {
  if (!std::isfinite(score)) return 0;
  // Converting a float outside the int32 range is undefined, so the value is clamped first, in
  // double, which holds both limits exactly. 1234.9 gives 1234 and 5e9 gives 2147483647.
  double whole = std::trunc(static_cast<double>(score));
  whole = std::clamp(whole, static_cast<double>(std::numeric_limits<int32_t>::min()),
                     static_cast<double>(std::numeric_limits<int32_t>::max()));
  return static_cast<int32_t>(whole);
}
}  // namespace

void RaceDirector::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("mode", mode);
  in.field("raceEnded", raceEnded);
  in.field("timeLeft", timeLeft);
  in.field("menuScene", menuScene);
  in.field("gameOverCanvas", gameOverCanvas);
  in.field("pausePanel", pausePanel);
  in.field("raceHud", raceHud);
  in.field("playerCar", player_);
  in.handler("PauseButton", [this] { PauseButton(); });
  in.handler("ResumeButton", [this] { ResumeButton(); });
  in.handler("MainMenuButton", [this] { MainMenuButton(); });
  in.handler("RestartButton", [this] { RestartButton(); });
  in.handler("CameraButton", [this] { CameraButton(); });
  in.handler("RecentreButton", [this] { RecentreButton(); });
}

void RaceDirector::awake() {
  // CameraButton() measures its waiting time from this moment.
  loadedAt_ = engine().time().unscaledTime();
  if (menuScene) return;
  RaceHooks::call(RaceHooks::of(engine()).clearLevelDone);
  SaveStore& prefs = engine().prefs();
  // Without a saved choice the mode stays as it was set on the component.
  if (prefs.hasKey(keys::kSelectedModeIndex)) mode = modes::savedRaceMode(prefs.getInt(keys::kSelectedModeIndex));
  timeLeft = mode == TimeTrial ? timeTrialSeconds : 0;
  if (auto* traffic = findInScene<TrafficManager>(gameObject().scene())) traffic->mode = mode;
}

void RaceDirector::start() { spawnPlayerCar(); }

int RaceDirector::carIndex() const {
  int chosen = RaceHooks::of(engine()).selectedCarIndex();
  // A choice below zero or past the list falls back to car 0. An empty list gives 0 as well, so a
  // caller must check for that before indexing, as spawnPlayerCar() does.
  return chosen >= 0 && static_cast<size_t>(chosen) < playerCars.size() ? chosen : 0;
}

PlayerTracker* RaceDirector::tracker() const {
  GameObject* car = player_.get();
  if (!car) return nullptr;
  PlayerTracker* kept = tracker_.get();
  // The kept tracker counts only while it sits on the present car. After a respawn its owner
  // differs and the new car is searched.
  if (kept && &kept->gameObject() == car) return kept;
  tracker_.reset(car->getComponent<PlayerTracker>());
  return tracker_.get();
}

void RaceDirector::spawnPlayerCar() {
  if (GameObject* old = player_.get()) old->destroy();
  // Cleared before anything can fail, so a spawn that returns early leaves no player car and
  // tracker() gives null.
  player_.reset(nullptr);
  if (playerCars.empty()) {
    engine().log().error("RaceDirector: no player cars to spawn");
    return;
  }
  engine().beginBuild();
  GameObject* car = playerCars[static_cast<size_t>(carIndex())](gameObject().scene(), nullptr);
  // A null car skips only the equipping, so endBuild() still matches beginBuild() before the
  // function returns.
  if (car) equip(*car);
  engine().endBuild();
  if (!car) return;
  player_.reset(car);
  if (auto* camera = findInScene<ChaseCamera>(gameObject().scene())) camera->target.reset(car);
  if (const auto& spawned = RaceHooks::of(engine()).playerSpawned) spawned(*car);
  if (menuScene) return;
  findDressingParts(*car);
  if (chassis_) invoke("DressSpawnedCar", kDressDelay, [this] { dressSpawnedCar(); });
}

// The car gets what driving needs, whatever its prefab already carries.
void RaceDirector::equip(GameObject& car) {
  if (spawnPoint) car.transform().localPosition = spawnPoint->transform().position();
  auto* vehicle = ensure<VehicleController>(car);
  auto* tracker = ensure<PlayerTracker>(car);
  ensure<Rigidbody>(car);
  if (!hasSolidCollider(car)) {
    auto* hull = car.addComponent<BoxCollider>();
    hull->size = kCarBox;
    // The centre is half the height up, at 0.7, so the box spans 0 to 1.4 above the car's origin.
    hull->center = {0, kCarBox.y / 2, 0};
  }
  if (!menuScene) return;
  vehicle->canControl = false;
  tracker->raceEnded = true;
}

void RaceDirector::findDressingParts(GameObject& car) {
  chassis_.reset(prefab::chassisOf(car));
  wheels_.reset(prefab::wheelsOf(car));
}

void RaceDirector::dressSpawnedCar() {
  // The call comes after a delay, so the car and chassis are fetched through their handles again,
  // and nothing is done if either is gone.
  GameObject* car = player_.get();
  GameObject* chassis = chassis_.get();
  if (!car || !chassis) return;
  SaveStore& prefs = engine().prefs();
  int shown = RaceHooks::of(engine()).carOnShowIndex();
  // A stored index past a group's children finds no child and shows nothing.
  auto item = [](GameObject* group, int index) { return group ? group->child(static_cast<size_t>(index)) : nullptr; };
  auto showFitted = [&](size_t groupIndex, const std::string& suffix) {
    std::string key = keys::carKey(shown, suffix);
    // A part with no saved key leaves its group as the prefab has it.
    if (prefs.hasKey(key)) setActive(item(chassis->child(groupIndex), prefs.getInt(key)), true);
  };
  showFitted(prefab::kHoodGroup, keys::kHoodSuffix);
  showFitted(prefab::kSpoilerGroup, keys::kSpoilerSuffix);
  showFitted(prefab::kNeonGroup, keys::kNeonSuffix);
  int rim = prefs.getInt(keys::carKey(shown, keys::kRimSuffix));
  if (GameObject* wheels = wheels_.get())
    for (size_t wheel = 0; wheel < prefab::kWheelCount; ++wheel) setActive(item(wheels->child(wheel), rim), true);

  auto* vehicle = car->getComponent<VehicleController>();
  if (!vehicle) return;
  int s = carIndex();
  // Car 2 gets 4200 + 300 * 2 = 4800.
  vehicle->engineTorque = kBaseEngineTorque + kEngineTorquePerCar * static_cast<float>(s);
  auto index = static_cast<size_t>(s);
  // Both tables need an entry for the car. If one is short, the car keeps the top speed it has,
  // though its torque is already set.
  if (index >= baseTopSpeed.size() || index >= rangeTopSpeed.size()) {
    engine().log().error("RaceDirector: no top speed for car " + std::to_string(s));
    return;
  }
  auto level = static_cast<float>(prefs.getInt(keys::carKey(s, keys::kSpeedLevelSuffix)));
  // Each level adds a fifth of the car's range: a base of 180 and a range of 50 at level 3 give
  // 180 + 10 * 3 = 210.
  vehicle->topSpeed = baseTopSpeed[index] + (rangeTopSpeed[index] / kEngineLevels) * level;
}

void RaceDirector::update() {
  if (menuScene || raceEnded) return;
  PlayerTracker* player = tracker();
  // The crash is tested first, so a crash in the same frame as a completed level counts as a
  // crash.
  if (player && player->crashed)
    endRace(true);
  else if (RaceHooks::of(engine()).isLevelComplete())
    endRace(false);
}

// The clock runs by physics steps, so a time trial ends on the same step however the frames
// fall, and a replay of it scores what the race did.
void RaceDirector::fixedUpdate() {
  PlayerTracker* player = tracker();
  // A crash stops the clock even before update() has seen it, so time running out cannot turn it
  // into an ending without a crash.
  if (menuScene || raceEnded || mode != TimeTrial || (player && player->crashed)) return;
  countDown();
}

// Time trial: the clock runs down, each checkpoint passed adds time, and running out ends
// the race without a crash.
void RaceDirector::countDown() {
  timeLeft -= static_cast<float>(engine().time().deltaTime());
  if (PlayerTracker* player = tracker()) {
    // Distance is in km and the spacing in metres: 2.3 km at a spacing of 500 gives 4.6, so 4
    // checkpoints are passed. The floor of 1 prevents a division by zero.
    auto passed = static_cast<int>(std::floor(player->distance * 1000 / std::max(checkpointSpacing, 1.0f)));
    // Pays for each checkpoint once, even when one step passes several. It comes before the test
    // for zero, so a checkpoint reached on the last step keeps the race going.
    for (; checkpointsPassed_ < passed; ++checkpointsPassed_) timeLeft += checkpointSeconds;
  }
  if (timeLeft > 0) return;
  timeLeft = 0;
  endRace(false);
}

void RaceDirector::endRace(bool crashed) {
  raceEnded = true;
  engine().log().info(crashed ? "Race ended by a crash" : "Race ended");
  // The tracker's statistics stop here, so the score saved after the delay is the one the race
  // ended with.
  if (PlayerTracker* player = tracker()) player->raceEnded = true;
  if (GameObject* car = player_.get())
    if (auto* vehicle = car->getComponent<VehicleController>()) vehicle->canControl = false;
  invoke("ShowEndScreen", kEndDelay, [this] { showEndScreen(); });
}

void RaceDirector::showEndScreen() {
  if (endScreenShown_) return;
  endScreenShown_ = true;
  setActive(raceHud, false);
  setActive(pausePanel, false);
  setActive(gameOverCanvas, true);
  // Saved before displayResults runs, so results that read the store find this race's score.
  writeLatestScore();
  if (displayResults) displayResults();
}

void RaceDirector::writeLatestScore() {
  PlayerTracker* player = tracker();
  if (!player || !modes::isRaceMode(mode)) return;
  engine().prefs().setInt(modes::bestScoreKey(mode), truncatedScore(player->score));
}

void RaceDirector::PauseButton() {
  // The time scale belongs to the engine, not to the scene. Each way out of a pause has to set it
  // back to 1: resuming, restarting and leaving for the menu all do.
  engine().time().setTimeScale(0);
  setActive(pausePanel, true);
}

void RaceDirector::ResumeButton() {
  engine().time().setTimeScale(1);
  setActive(pausePanel, false);
}

void RaceDirector::MainMenuButton() {
  // Once a level is done the two buttons lead elsewhere: this one reloads the race scene, while
  // RestartButton() goes to the menu scene.
  if (RaceHooks::of(engine()).isLevelDone()) {
    reloadThroughLoadScreen(gameObject().scene().name());
    return;
  }
  if (const auto& route = RaceHooks::of(engine()).setRouteNumber) route(1);
  engine().time().setTimeScale(1);
  engine().scenes().loadScene(scenes::kLoadingIndex);
}

void RaceDirector::RestartButton() {
  engine().time().setTimeScale(1);
  // When the hook says the restart happens elsewhere, no scene is loaded here, but time is already
  // running again.
  if (RaceHooks::of(engine()).restartsElsewhere()) return;
  if (!RaceHooks::of(engine()).isLevelDone()) {
    reloadThroughLoadScreen(gameObject().scene().name());
    return;
  }
  if (const auto& route = RaceHooks::of(engine()).setRouteNumber) route(1);
  reloadThroughLoadScreen(std::string(scenes::kMenu));
}

void RaceDirector::reloadThroughLoadScreen(const std::string& sceneName) {
  engine().time().setTimeScale(1);
  LoadingScreenService::of(engine()).loadLevel(sceneName, false, std::string(scenes::kLoadScreen));
}

void RaceDirector::CameraButton() {
  // Presses soon after loading are ignored. Unscaled time lets the wait run out during a pause
  // too.
  if (engine().time().unscaledTime() - loadedAt_ < kCameraButtonDelay) return;
  GameObject* raceCamera = engine().findWithTag("NewCamera");
  if (!raceCamera) return;
  // The view is changed through the interface, so any component on the tagged object that
  // implements it responds, whatever its class.
  for (const auto& c : raceCamera->components())
    if (auto* target = dynamic_cast<CameraHandOverTarget*>(c.get())) target->changeView();
}

void RaceDirector::RecentreButton() { TiltCalibration::recentre(engine().prefs(), engine().input().tilt); }

}  // namespace ot
