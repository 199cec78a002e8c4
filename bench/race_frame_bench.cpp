#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/racing/race_bot.h"
#include "platform/racing/race_director.h"
#include "platform/racing/traffic_manager.h"
#include "platform/racing/vehicle_controller.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"
#include "save/save_keys.h"
#include "save/scene_names.h"
#include "scenes/build_list.h"

namespace ot {
namespace {

constexpr double kFrame = 1.0 / 60;

// A race of the real game (route 2, the chosen traffic mode), a few seconds in, driven by
// the autopilot, with the full traffic around the car.
void enterRace(Engine& engine, int mode) {
  crossScene().reset();
  engine.prefs().setInt(keys::kSelectedModeIndex, mode);
  crossScene().loading.leveltoload = 2;
  engine.scenes().setBuildList(gameBuildList());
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
  // Simulated race seconds per wall-clock second: how fast a headless run plays a race.
  state.counters["simulatedSpeed"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaceFrameWithTraffic)->Arg(0)->Arg(1)->ArgNames({"mode"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ot
