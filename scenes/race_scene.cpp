/*
 * Assembles a complete race scene from cameras, traffic, road, director, sound and interface. The
 * steps depend on each other: traffic supplies the road's measurements and the spawn lane, and the
 * director has to exist before the sound and the canvases that refer to it. The ghost and the
 * daily submit button come after the interface, as they add widgets to its canvases. Daily runs
 * differ through the cross-scene state, which supplies the seed and the day.
 */
#include "scenes/race_scene.h"

#include "daily/daily_submit.h"
#include "daily/ghost.h"
#include "platform/definitions/race_modes.h"
#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/racing/chase_camera.h"
#include "platform/racing/race_director.h"
#include "platform/racing/traffic_manager.h"
#include "platform/store/save_store.h"
#include "race/camera_info.h"
#include "race/engine_sound.h"
#include "race/general.h"
#include "race/smooth_camera.h"
#include "race/speed_camera_feel.h"
#include "save/cross_scene_state.h"
#include "scenes/content/car_models.h"
#include "scenes/content/traffic_models.h"
#include "scenes/level_hud.h"
#include "scenes/player_cars.h"
#include "scenes/race_ui.h"
#include "scenes/race_world.h"
#include "scenes/scene_builders.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

namespace {

int savedMode(const SaveStore& prefs) { return modes::savedRaceMode(prefs.getInt(keys::kSelectedModeIndex)); }

// Returns the race camera, not the chase camera, because buildRaceWorld takes it.
GameObject* addCameras(Scene& scene) {
  GameObject* chase = scene.createObject("ChaseCamera");
  chase->addComponent<Camera>();
  chase->addComponent<ChaseCamera>();
  chase->addComponent<CameraInfo>();
  // Off until the chase camera hands over to it.
  GameObject* race = scene.createObject("RaceCamera");
  race->tag = "NewCamera";
  race->addComponent<Camera>()->setEnabled(false);
  race->addComponent<SmoothCamera>();
  race->addComponent<SpeedCameraFeel>();
  race->addComponent<CameraInfo>();
  return race;
}

TrafficManager* addTraffic(Scene& scene, int mode) {
  auto* traffic = scene.createObject("Traffic")->addComponent<TrafficManager>();
  traffic->prefab = trafficCarPrefab();
  traffic->styles = kTrafficStyles;
  traffic->mode = mode;
  // Outside a daily run the seed stays unset, which raceKey reads as a free ride.
  if (crossScene().daily.active) traffic->seed = crossScene().daily.seed;
  return traffic;
}

// The daily run races its day's seed; a free ride draws from the engine's generator, so its
// seed is what that generator's state is as the race begins.
daily::RaceKey raceKey(Scene& scene, const TrafficManager& traffic) {
  // The test asks whether a seed is present, not whether it is nonzero, so a daily seed of 0 still
  // counts.
  uint64_t seed = traffic.seed ? *traffic.seed : scene.engine().random().fingerprint();
  return {scene.buildIndex(), traffic.mode, seed};
}

// Needs the director's HUD and end canvas and General's title label, all of which addRaceUi fills
// in.
void addGhost(Scene& scene, RaceDirector& director, const TrafficManager& traffic, General& general) {
  auto* ghost = scene.createObject("Ghost")->addComponent<Ghost>();
  ghost->director = &director;
  ghost->race = raceKey(scene, traffic);
  // Day 0 stands for a race that is not a daily run.
  ghost->day = crossScene().daily.active ? crossScene().daily.day : 0;
  // The ghost takes the bare model, without the collision, vehicle controller and scripts that
  // buildPlayerCar adds to the player's car.
  ghost->carModel = [](Scene& s, GameObject* parent, int car) { return buildCarModel(s, parent, car).root; };
  ghost->gapLabel = ui::makeLabel(director.raceHud, "GhostGap", {490, 84, 300, 44}, "", ui::kBodySize, ui::kAccent);
  ghost->gapLabel->plate = ui::kBackdrop;
  ghost->resultTitle = general.levelcompleteLabel;
  ghost->resultLine =
      ui::makeLabel(director.gameOverCanvas, "DailyResult", {190, 572, 900, 26}, "", ui::kSmallSize, ui::kAccent);
  ghost->resultLine->gameObject().setActive(false);
}

// Only a daily run with a leaderboard server offers to send it.
void addDailySubmit(Scene& scene, RaceDirector& director) {
  if (!crossScene().daily.active || !scene.engine().application().dailySubmitter()) return;
  auto* submit = director.gameOverCanvas->addComponent<DailySubmit>();
  // The button starts at 970, 20 to the right of RESTART. The answer below it is wider but shares
  // its centre at 1090.
  ui::makeButton(director.gameOverCanvas, "SubmitButton", {970, 600, 240, 90}, "SUBMIT", "DailySubmit.SubmitButton",
                 [submit] { submit->SubmitButton(); });
  submit->answerLabel =
      ui::makeLabel(director.gameOverCanvas, "SubmitAnswer", {900, 692, 380, 26}, "", ui::kSmallSize, ui::kAccent);
}

RaceDirector* addDirector(Scene& scene, const TrafficManager& traffic) {
  GameObject* spawn = scene.createObject("SpawnPoint");
  // With traffic both ways the car starts in lane 0 of its direction. On a one-way road the
  // integer division picks a middle lane: 3 lanes give lane 1 and 4 lanes give lane 2.
  int lane = traffic.twoWay() ? 0 : traffic.lanesPerDirection / 2;
  spawn->transform().localPosition = {traffic.laneCentre(lane, false), 0, 0};
  auto* director = scene.createObject("RaceDirector")->addComponent<RaceDirector>();
  addPlayerCars(*director);
  director->spawnPoint = spawn;
  return director;
}

// The source tagged "Menu" is the one that stays audible on the pause panel and that the
// results screen rings as its ding; the music and the engine fall silent on pause.
void addSound(Scene& scene, RaceDirector& director) {
  GameObject* ding = scene.createObject("DingSound");
  ding->tag = "Menu";
  ding->addComponent<AudioSource>()->clip = "ding";
  auto* track = scene.createObject("Music")->addComponent<AudioSource>();
  track->clip = "music";
  track->loop = true;
  track->playOnAwake = true;
  GameObject* engineObject = scene.createObject("EngineSound");
  auto* engineSound = engineObject->addComponent<AudioSource>();
  engineSound->clip = "engine";
  engineSound->loop = true;
  engineSound->playOnAwake = true;
  auto* revs = engineObject->addComponent<EngineSound>();
  revs->director = &director;
  revs->source = engineSound;
  auto* wind = scene.createObject("WindSound")->addComponent<AudioSource>();
  wind->clip = "wind";
  wind->loop = true;
  wind->playOnAwake = true;
  // The wind loops from the start but silently; EngineSound holds the source and can raise its
  // volume.
  wind->volume = 0;
  revs->wind = wind;
}

// Fills the director's three canvas pointers and returns General for the ghost. The level HUD has
// to wait for the end canvas, since it takes that canvas's two buttons.
General& addRaceUi(Scene& scene, RaceDirector& director) {
  auto* general = scene.createObject("RaceUI")->addComponent<General>();
  // This is the same material the spawned car's body wears, so tinting it here colours the car.
  general->body = playerBodyMaterial(scene.engine());
  director.raceHud = buildRaceHud(scene, director, *general);
  director.pausePanel = buildPausePanel(scene, director, *general);
  EndCanvas end = buildEndCanvas(scene, director, *general);
  director.gameOverCanvas = end.canvas;
  if (scene.buildIndex() == scenes::kLevelsIndex)
    buildLevelHud(scene, *director.raceHud, end.mainMenuButton->gameObject(), end.restartButton->gameObject());
  return *general;
}

}  // namespace

// Traffic is created before the world so that the road is built to its width and lanes. The levels
// scene gets no ghost, while the submit step decides for itself whether it applies.
void buildRaceScene(Scene& scene, const Environment& environment) {
  GameObject* raceCamera = addCameras(scene);
  TrafficManager* traffic = addTraffic(scene, savedMode(scene.engine().prefs()));
  buildRaceWorld(scene, environment, {traffic->roadHalfWidth(), traffic->laneWidth, traffic->twoWay()}, raceCamera);
  RaceDirector* director = addDirector(scene, *traffic);
  addSound(scene, *director);
  General& general = addRaceUi(scene, *director);
  if (scene.buildIndex() != scenes::kLevelsIndex) addGhost(scene, *director, *traffic, general);
  addDailySubmit(scene, *director);
  buildSaveWarningBanner(scene);
}

}  // namespace ot
