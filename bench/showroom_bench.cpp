#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "customisation/saved_customisation.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/offscreen_target.h"
#include "platform/store/save_store.h"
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

// Drawing the garage in software at 1280x720: the room, one dressed car on the turntable.
void BM_RenderGarage(benchmark::State& state) {
  GarageSet set;
  BenchEngine bench([&](Scene& s) { set = buildGarageSet(s); });
  bench.load();
  bench.store->setInt(keys::carKey(6, keys::kSpoilerSuffix), 2);
  bench.store->setInt(keys::carKey(6, keys::kHoodSuffix), 3);
  bench.engine->frame(1.0 / 60);
  set.cars[6]->setActive(true);
  set.maincamera->setActive(false);
  set.carSelectionCamera->setActive(true);
  bench.engine->frame(1.0 / 60);
  std::string error;
  auto renderer = FrameRenderer::create(error);
  if (!renderer) throw std::runtime_error(error);
  OffscreenTarget target(1280, 720);
  for (auto _ : state) renderer->draw(*bench.engine, target.pixels());
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["faces"] = static_cast<double>(renderer->scene().lastFaceCount());
}
BENCHMARK(BM_RenderGarage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ot
