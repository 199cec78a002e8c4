#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/store/save_store.h"
#include "race/saved_customisation.h"
#include "save/save_keys.h"
#include "scenes/content/car_models.h"
#include "scenes/garage_set.h"

namespace ot {
namespace {

struct BenchEngine {
  std::unique_ptr<SaveStore> store = SaveStore::openInMemory();
  std::unique_ptr<Engine> engine;
  explicit BenchEngine(SceneBuilder build) {
    EngineConfig config;
    config.store = store.get();
    engine = std::make_unique<Engine>(config);
    engine->scenes().setBuildList({{"bench", std::move(build)}});
  }
  void load() {
    engine->scenes().loadScene(0);
    engine->scenes().applyPendingLoad();
  }
};

// Loading the garage: the room, twelve dressed showroom cars and the menu backdrop, then
// the first frame in which every car dresses and hides itself.
void BM_BuildGarageAndFirstFrame(benchmark::State& state) {
  BenchEngine bench([](Scene& s) { buildGarageSet(s); });
  size_t objects = 0;
  for (auto _ : state) {
    bench.load();
    bench.engine->frame(1.0 / 60);
    objects = 0;
    bench.engine->scenes().activeScene()->forEachObject([&](GameObject&) { ++objects; });
  }
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_BuildGarageAndFirstFrame)->Unit(benchmark::kMillisecond);

// Re-applying a car's saved look, as the garage does on every car switch.
void BM_ApplySavedCustomisation(benchmark::State& state) {
  CarParts parts;
  BenchEngine bench([&](Scene& s) {
    parts = carParts(buildCarModel(s, nullptr, 5), 5);
    customisation::buildItemLists(parts);
  });
  bench.load();
  for (const std::string& suffix :
       {keys::kSpoilerSuffix, keys::kHoodSuffix, keys::kNeonSuffix, keys::kRimSuffix, keys::kPaintSuffix})
    bench.store->setInt(keys::carKey(5, suffix), 4);
  for (auto _ : state) customisation::applySavedCustomisation(parts, *bench.store);
}
BENCHMARK(BM_ApplySavedCustomisation);

// One garage frame with a car on show and the camera gliding.
void BM_GarageFrame(benchmark::State& state) {
  GarageSet set;
  BenchEngine bench([&](Scene& s) { set = buildGarageSet(s); });
  bench.load();
  bench.engine->frame(1.0 / 60);
  set.cars[3]->setActive(true);
  set.maincamera->setActive(false);
  set.carSelectionCamera->setActive(true);
  for (auto _ : state) bench.engine->frame(1.0 / 60);
}
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ot
