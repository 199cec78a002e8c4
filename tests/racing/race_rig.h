/*
 * Assembles a race scene from plain boxes and gives tests direct pointers to its parts.
 * RaceFixture starts an engine whose preparation step turns on mobile input and binds the racing
 * hooks to a flags struct, and whose scene list begins with the RaceScene build. That build
 * creates pedals, traffic, cameras and panels, then fills the director with the spawn point,
 * panels and car factories. The player car comes from the director later, so its accessors can
 * return null until frames have run.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/box_collider.h"
#include "platform/engine/button.h"
#include "platform/engine/camera.h"
#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/racing/camera_hand_over.h"
#include "platform/racing/camera_mounts.h"
#include "platform/racing/chase_camera.h"
#include "platform/racing/kit_settings.h"
#include "platform/racing/pedal_button.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"
#include "platform/racing/race_hooks.h"
#include "platform/racing/traffic_car.h"
#include "platform/racing/traffic_manager.h"
#include "platform/racing/vehicle_controller.h"
#include "support/engine_fixture.h"

namespace ot::test {

// What the game would keep in its cross-scene state, wired into the kit's hooks.
struct RaceFlags {
  bool levelComplete = false;
  bool gameOver = false;
  bool levelDone = false;
  int route = 0;
  int selectedCar = 0;
  int carOnShow = 0;
  int dingsStopped = 0;
  int results = 0;

  // The hooks capture this, so the flags must stay at one address for as long as the engine may
  // call them; a copy of a wired RaceFlags would not receive anything.
  void wire(Engine& engine) {
    RaceHooks& hooks = RaceHooks::of(engine);
    hooks.levelComplete = [this] { return levelComplete; };
    hooks.setGameOver = [this] { gameOver = true; };
    hooks.levelDone = [this] { return levelDone; };
    hooks.clearLevelDone = [this] { levelDone = false; };
    hooks.setRouteNumber = [this](int r) { route = r; };
    // Counted rather than flagged, so a test can tell one stop from several.
    hooks.stopDing = [this] { ++dingsStopped; };
    hooks.selectedCar = [this] { return selectedCar; };
    hooks.carOnShow = [this] { return carOnShow; };
  }
};

// Stands in for the game's race camera on the object tagged "NewCamera".
class TakeOverCamera : public Component, public CameraHandOverTarget {
 public:
  std::string_view className() const override { return "TakeOverCamera"; }
  // Keeps the latest placement, while the counter reveals a hand-over that happened twice.
  void takeOver(const CameraPlacement& p) override {
    placement = p;
    ++takeOvers;
  }
  void changeView() override { ++viewChanges; }
  CameraPlacement placement;
  int takeOvers = 0;
  int viewChanges = 0;
};

// Ten hidden items under a group object.
inline void addItems(GameObject* group, const std::string& stem) {
  // Names run from stem0 to stem9. All start inactive, so an item found active later was switched
  // on after the build.
  for (int i = 0; i < 10; ++i) group->createChild(stem + std::to_string(i))->setActive(false);
}

// A player car made of one box, with the Chassis / Transforms layout the dressing expects.
inline GameObject* boxCar(Scene& scene, GameObject* parent) {
  GameObject* car = scene.createObject("PlayerCar", parent);
  auto* hull = car->addComponent<BoxCollider>();
  hull->size = {2, 1.4f, 4.5f};
  // The centre lies at half the height, so the box reaches from y = 0 to y = 1.4 and stands on the
  // car's origin.
  hull->center = {0, 0.7f, 0};
  GameObject* chassis = car->createChild("CarChassis");
  for (const char* group : {"Hoods", "Spoilers", "Neons"}) addItems(chassis->createChild(group), group);
  GameObject* wheels = car->createChild("CarTransforms");
  // The corner goes into the item names, giving FLRim0 to FLRim9 under FL, so rims of different
  // wheels never share a name.
  for (const char* wheel : {"FL", "FR", "RL", "RR"}) addItems(wheels->createChild(wheel), std::string(wheel) + "Rim");
  car->createChild("HoodView")->addComponent<HoodCameraMount>();
  car->createChild("Mirrors")->setActive(false);
  return car;
}

// A traffic car laid out as the kit builds them: the collider two levels below the car.
inline TrafficCar* trafficCarAt(Scene& scene, Vec3 at, float kmh) {
  GameObject* root = scene.createObject("Traffic");
  auto* car = root->addComponent<TrafficCar>();
  car->speedKmh = kmh;
  root->transform().localPosition = at;
  auto* collider = root->createChild("Body")->createChild("Collider")->addComponent<BoxCollider>();
  collider->size = {TrafficCar::kWidth, TrafficCar::kHeight, TrafficCar::kLength};
  collider->center = {0, TrafficCar::kHeight / 2, 0};
  return car;
}

// Image, button and pedal sit on one object, so a test holding the returned pedal reaches the
// other two with getComponent.
inline PedalButton* pedal(Scene& scene, const std::string& name, PedalButton::Role role) {
  GameObject* object = scene.createObject(name);
  auto* image = object->addComponent<Image>();
  object->addComponent<Button>()->targetGraphic = image;
  auto* pedal = object->addComponent<PedalButton>();
  pedal->role = role;
  return pedal;
}

// The defaults give a one-way race on an empty road from the origin. Tests name just the fields
// they change, as in {.trafficCars = 10}.
struct RaceSetup {
  int mode = RaceDirector::OneWay;
  int trafficCars = 0;
  bool menuScene = false;
  // When false, no object tagged "NewCamera" is created and raceCamera stays null.
  bool newCamera = true;
  Vec3 spawn{0, 0, 0};
};

// One race scene: director with twelve box cars, traffic, chase camera, canvas objects.
struct RaceScene {
  RaceDirector* director = nullptr;
  TrafficManager* traffic = nullptr;
  ChaseCamera* chase = nullptr;
  TakeOverCamera* raceCamera = nullptr;
  PedalButton* gas = nullptr;
  PedalButton* brake = nullptr;
  PedalButton* left = nullptr;
  PedalButton* right = nullptr;

  void build(Scene& scene, const RaceSetup& setup) {
    // Components are added first and their fields filled in afterwards, so all of it stays inside
    // this bracket, which endBuild closes at the end.
    scene.engine().beginBuild();
    gas = pedal(scene, "Gas", PedalButton::Role::Gas);
    brake = pedal(scene, "Brake", PedalButton::Role::Brake);
    left = pedal(scene, "Left", PedalButton::Role::Left);
    right = pedal(scene, "Right", PedalButton::Role::Right);
    traffic = scene.createObject("Traffic")->addComponent<TrafficManager>();
    traffic->carCount = setup.trafficCars;
    GameObject* cameraObject = scene.createObject("ChaseCamera");
    cameraObject->addComponent<Camera>()->fieldOfView = 55;
    chase = cameraObject->addComponent<ChaseCamera>();
    if (setup.newCamera) {
      GameObject* next = scene.createObject("SmoothCamera");
      next->tag = "NewCamera";
      // Starts disabled, which leaves the chase camera as the one enabled camera of the scene as
      // built.
      next->addComponent<Camera>()->setEnabled(false);
      raceCamera = next->addComponent<TakeOverCamera>();
    }
    GameObject* spawn = scene.createObject("Spawn");
    spawn->transform().localPosition = setup.spawn;
    GameObject* canvas = scene.createObject("GameOverCanvas");
    // This canvas and the pause panel start hidden, so finding one active means something showed
    // it during the race.
    canvas->setActive(false);
    GameObject* pause = scene.createObject("PausePanel");
    pause->setActive(false);
    director = scene.createObject("RaceDirector")->addComponent<RaceDirector>();
    director->menuScene = setup.menuScene;
    director->mode = setup.mode;
    director->spawnPoint = spawn;
    director->gameOverCanvas = canvas;
    director->pausePanel = pause;
    director->raceHud = scene.createObject("Hud");
    // The three lists are parallel and indexed by car, so they must grow together. Base speeds
    // rise in steps of 5, from 180 for car 0 to 235 for car 11.
    for (int i = 0; i < 12; ++i) {
      director->playerCars.push_back(boxCar);
      director->baseTopSpeed.push_back(180 + 5.0f * static_cast<float>(i));
      director->rangeTopSpeed.push_back(40);
    }
    scene.engine().endBuild();
  }

  // Asks the director on every call instead of caching, and the two accessors below pass a missing
  // car on as null.
  GameObject* car() const { return director->playerCar(); }
  VehicleController* vehicle() const { return car() ? car()->getComponent<VehicleController>() : nullptr; }
  PlayerTracker* tracker() const { return car() ? car()->getComponent<PlayerTracker>() : nullptr; }
};

// An engine with one race scene, the kit's hooks wired to the flags and mobile input on.
struct RaceFixture {
  explicit RaceFixture(RaceSetup setup = {}, uint64_t seed = 1, std::vector<BuildEntry> more = {})
      : fixture(scenes(setup, more), seed, [this](Engine& e) { prepare(e); }) {}

  std::vector<BuildEntry> scenes(const RaceSetup& setup, std::vector<BuildEntry>& more) {
    // The setup is captured by value because the constructor's parameter is gone by the time a
    // later build could run. The race is reached through this, so a rebuild refills the same
    // pointers.
    std::vector<BuildEntry> all{{"race", [this, setup](Scene& s) { race.build(s, setup); }}};
    for (auto& entry : more) all.push_back(std::move(entry));
    return all;
  }

  void prepare(Engine& e) {
    KitSettings::of(e).mobileInput = true;
    flags.wire(e);
  }

  Engine& engine() { return fixture.engine(); }
  KitSettings& kit() { return KitSettings::of(engine()); }
  SaveStore& store() { return fixture.store(); }
  void frames(int n) { fixture.frames(n); }
  void seconds(double s) { fixture.seconds(s); }

  // The order of these members matters. The fixture's callbacks write to the flags and the race,
  // so both must be constructed before it; destruction runs the other way, and the engine is gone
  // before the flags its hooks refer to.
  RaceFlags flags;
  RaceScene race;
  EngineFixture fixture;
};

}  // namespace ot::test
