#include "replay/run_replay.h"

#include <bit>
#include <cstdio>
#include <memory>

#include "ads/ads_manager.h"
#include "ads/native_ad_loading.h"
#include "ads/native_ad_pause.h"
#include "daily/daily_road.h"
#include "daily/daily_run.h"
#include "daily/ghost.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/date_stamp.h"
#include "platform/engine/engine.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"
#include "platform/racing/traffic_car.h"
#include "platform/racing/traffic_manager.h"
#include "platform/racing/vehicle_controller.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"
#include "scenes/build_list.h"

namespace ot::replay {

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The loading scenes take a few seconds of frames before the race scene comes in.
constexpr int kMostLoadingFrames = 60 * 30;

// FNV-1a over exact bits, so the smallest drift shows.
class StateHash {
 public:
  void add(float value) { mix(std::bit_cast<uint32_t>(value), 4); }
  void add(uint64_t value) { mix(value, 8); }
  void add(Vec3 v) {
    for (float f : {v.x, v.y, v.z}) add(f);
  }
  uint64_t value() const { return hash_; }

 private:
  void mix(uint64_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      hash_ ^= (bits >> (8 * i)) & 0xffu;
      hash_ *= 0x100000001b3ull;
    }
  }
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

// What a game keeps per thread rather than per engine: a replay on the game's own thread
// (the console's) gives it back as it was.
struct ThreadGameState {
  ThreadGameState()
      : crossScene(ot::crossScene()),
        ads(AdsManager::instance),
        loadingPanel(NativeAdLoading::instance),
        pausePanel(NativeAdPause::instance) {}
  void restore() const {
    ot::crossScene() = crossScene;
    AdsManager::instance = ads;
    NativeAdLoading::instance = loadingPanel;
    NativeAdPause::instance = pausePanel;
  }
  CrossSceneState crossScene;
  Handle<AdsManager> ads;
  Handle<NativeAdLoading> loadingPanel;
  Handle<NativeAdPause> pausePanel;
};

// A game of its own for one replay: the day's clock, an empty save with the run's car. The
// thread's game state is the replay's while it lasts, and the game's again after.
struct ReplayGame {
  explicit ReplayGame(const daily::RunRecording& run) : store(SaveStore::openInMemory()) {
    crossScene().reset();
    EngineConfig config;
    config.store = store.get();
    config.clockStart = {run.day / 10000, run.day / 100 % 100, run.day % 100, 12, 0, 0};
    engine = std::make_unique<Engine>(config);
    engine->scenes().setBuildList(gameBuildList());
    engine->scenes().loadScene(0);
    engine->scenes().applyPendingLoad();
    crossScene().menu.selectedCar = crossScene().menu.carcounter = run.car;
    const std::string* levels[] = {&keys::kSpeedLevelSuffix, &keys::kHandlingLevelSuffix, &keys::kBrakeLevelSuffix};
    for (size_t i = 0; i < run.upgradeLevels.size(); ++i)
      store->setInt(keys::carKey(run.car, *levels[i]), run.upgradeLevels[i]);
  }

  ~ReplayGame() {
    engine.reset();
    before.restore();
  }
  ReplayGame(const ReplayGame&) = delete;
  ReplayGame& operator=(const ReplayGame&) = delete;

  Ghost* ghost() const { return engine->findObjectOfType<Ghost>(); }

  std::unique_ptr<SaveStore> store;
  ThreadGameState before;
  std::unique_ptr<Engine> engine;
};

std::string checkIsDailyRun(const daily::RunRecording& run) {
  if (run.day == 0) return "not a daily run";
  if (run.inputs.empty()) return "the run has no inputs";
  LocalDateTime noon{run.day / 10000, run.day / 100 % 100, run.day % 100, 12, 0, 0};
  if (!isValid(noon) || daily::dateNumber(noon) != run.day) return "no such day";
  daily::DailyRoad road = daily::dailyRoad(noon);
  if (run.race.mode != road.mode || run.race.seed != road.seed) return "not the road of " + std::to_string(run.day);
  return "";
}

uint64_t finalState(const PlayerTracker& tracker, const TrafficManager* traffic, size_t steps) {
  StateHash hash;
  hash.add(tracker.transform().position());
  if (const auto* vehicle = tracker.getComponent<VehicleController>()) hash.add(vehicle->speedKmh());
  for (float stat : {tracker.score, tracker.distance, tracker.highSpeed, tracker.opposite}) hash.add(stat);
  hash.add(static_cast<uint64_t>(tracker.nearMisses));
  hash.add(static_cast<uint64_t>(steps));
  if (traffic)
    for (const TrafficCar* car : traffic->cars()) hash.add(car->transform().position());
  return hash.value();
}

ReplayOutcome failed(std::string why) {
  ReplayOutcome outcome;
  outcome.error = std::move(why);
  return outcome;
}

// Frames of the loading scenes until the race scene is built (it starts on the next frame).
Ghost* loadRace(ReplayGame& game) {
  for (int i = 0; i < kMostLoadingFrames; ++i) {
    game.engine->frame(kFrame);
    if (Ghost* ghost = game.ghost()) return ghost;
  }
  return nullptr;
}

}  // namespace

ReplayOutcome replayRun(const daily::RunRecording& run) {
  if (std::string why = checkIsDailyRun(run); !why.empty()) return failed(why);
  ReplayGame game(run);
  daily::startDailyRun(*game.engine);
  Ghost* ghost = loadRace(game);
  if (!ghost) return failed("the race did not load");
  if (ghost->race.scene != run.race.scene) return failed("not the road of " + std::to_string(run.day));
  ghost->replayInputs = &run.inputs;
  game.engine->time().restartLevelAt(run.openingTime);
  game.engine->setPhysicsBacklog(run.openingBacklog);
  for (double frame : run.openingFrames) game.engine->frame(frame);
  RaceDirector* director = ghost->director;
  auto tracker = [director] {
    GameObject* car = director ? director->playerCar() : nullptr;
    return car ? car->getComponent<PlayerTracker>() : nullptr;
  };
  // A frame of 1/60 s drives at most one step, so the race cannot run past its inputs
  // unseen; a race whose steps stop coming (a car no longer driven) stops at its frame cap.
  const size_t mostFrames = (run.inputs.size() + 2) * 6 / 5 + kMostLoadingFrames;
  for (size_t frame = 0;
       frame < mostFrames && tracker() && !tracker()->raceEnded && ghost->drivenInputs().size() <= run.inputs.size();
       ++frame)
    game.engine->frame(kFrame);
  PlayerTracker* player = tracker();
  if (!player) return failed("the race has no player car");
  size_t steps = ghost->drivenInputs().size();
  if (steps != run.inputs.size())
    return failed(steps > run.inputs.size() ? "the race goes on past the end of the recording"
                                            : "the race ended before the end of the recording");
  ReplayOutcome outcome;
  outcome.ok = true;
  outcome.score = player->score;
  outcome.distance = player->distance;
  outcome.steps = steps;
  outcome.stateHash = finalState(*player, game.engine->findObjectOfType<TrafficManager>(), steps);
  return outcome;
}

std::string hashText(uint64_t hash) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace ot::replay
