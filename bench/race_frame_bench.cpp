#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/engine/engine.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_bot.h"
#include "platform/racing/race_director.h"
#include "platform/racing/traffic_manager.h"
#include "platform/racing/vehicle_controller.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/offscreen_target.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"
#include "scenes/build_list.h"

namespace ot {
namespace {

constexpr double kFrame = 1.0 / 60;

// The game's scenes, with the sunny highway's traffic set to `trafficCars` (0: as built).
std::vector<BuildEntry> buildListWithTraffic(int trafficCars) {
  std::vector<BuildEntry> list = gameBuildList();
  if (trafficCars == 0) return list;
  for (BuildEntry& entry : list) {
    if (entry.name != scenes::kHighwaySunny) continue;
    entry.build = [build = entry.build, trafficCars](Scene& s) {
      build(s);
      s.engine().findObjectOfType<TrafficManager>()->carCount = trafficCars;
    };
  }
  return list;
}

// A race of the real game (route 2, the chosen traffic mode), a few seconds in, driven by
// the autopilot, with the full traffic around the car.
void enterRace(Engine& engine, int mode, int trafficCars = 0) {
  crossScene().reset();
  engine.prefs().setInt(keys::kSelectedModeIndex, mode);
  crossScene().loading.leveltoload = 2;
  engine.scenes().setBuildList(buildListWithTraffic(trafficCars));
  engine.scenes().loadScene(scenes::kLoadingIndex);
  engine.scenes().applyPendingLoad();
  for (int i = 0; i < 600 && engine.scenes().activeScene()->name() != scenes::kHighwaySunny; ++i) engine.frame(kFrame);
  engine.frame(kFrame);
  engine.frame(kFrame);
  auto* director = engine.findObjectOfType<RaceDirector>();
  GameObject* car = director ? director->playerCar() : nullptr;
  if (!car) return;
  car->addComponent<RaceBot>();
  car->getComponent<VehicleController>()->externalInput = true;
  for (int i = 0; i < 180; ++i) engine.frame(kFrame);
}

void BM_RaceFrameWithTraffic(benchmark::State& state) {
  auto store = SaveStore::openInMemory();
  EngineConfig config;
  config.store = store.get();
  Engine engine(config);
  enterRace(engine, static_cast<int>(state.range(0)));
  auto* traffic = engine.findObjectOfType<TrafficManager>();
  for (auto _ : state) engine.frame(kFrame);
  state.counters["trafficCars"] = traffic ? static_cast<double>(traffic->cars().size()) : 0;
  state.counters["components"] = static_cast<double>(engine.componentCount());
  state.counters["colliders"] = static_cast<double>(engine.physics().colliderCount());
  // Simulated race seconds per wall-clock second: how fast a headless run plays a race.
  state.counters["simulatedSpeed"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaceFrameWithTraffic)->Arg(0)->Arg(1)->ArgNames({"mode"})->Unit(benchmark::kMicrosecond);

// The same race frame drawn by the software renderer at 1280x720: traffic, roadside, the
// player's car and the HUD, as a player sees it.
void BM_RaceFrameDrawn(benchmark::State& state) {
  auto store = SaveStore::openInMemory();
  EngineConfig config;
  config.store = store.get();
  Engine engine(config);
  enterRace(engine, static_cast<int>(state.range(0)));
  std::string error;
  std::unique_ptr<FrameRenderer> renderer = FrameRenderer::create(error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  OffscreenTarget target{1280, 720};
  for (auto _ : state) {
    engine.frame(kFrame);
    renderer->draw(engine, target.pixels());
  }
  state.counters["faces"] = static_cast<double>(renderer->scene().lastFaceCount());
}
BENCHMARK(BM_RaceFrameDrawn)->Arg(0)->Arg(1)->ArgNames({"mode"})->Unit(benchmark::kMillisecond);

// The same one-way race frame with more and more traffic: the cost per car should stay flat.
void BM_RaceFrameTrafficScaling(benchmark::State& state) {
  auto store = SaveStore::openInMemory();
  EngineConfig config;
  config.store = store.get();
  Engine engine(config);
  enterRace(engine, 0, static_cast<int>(state.range(0)));
  for (auto _ : state) engine.frame(kFrame);
  auto* tracker = engine.findObjectOfType<PlayerTracker>();
  state.counters["crashed"] = tracker && tracker->crashed ? 1 : 0;
  state.counters["perCar"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaceFrameTrafficScaling)->Arg(40)->Arg(160)->Arg(640)->ArgNames({"cars"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ot
