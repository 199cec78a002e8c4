#include <benchmark/benchmark.h>

#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"

namespace ot {
namespace {

class Idle : public Component {
 public:
  std::string_view className() const override { return "Idle"; }
  void update() override { ++ticks; }
  int ticks = 0;
};

void BM_EmptyFrameWith1000Components(benchmark::State& state) {
  auto store = SaveStore::openInMemory();
  EngineConfig config;
  config.store = store.get();
  Engine engine(config);
  engine.scenes().setBuildList({{"bench", [](Scene& s) {
                                   for (int i = 0; i < 100; ++i) {
                                     GameObject* parent = s.createObject("P" + std::to_string(i));
                                     for (int j = 0; j < 10; ++j) parent->createChild("C")->addComponent<Idle>();
                                   }
                                 }}});
  engine.scenes().loadScene(0);
  engine.scenes().applyPendingLoad();
  engine.frame(1.0 / 60);
  for (auto _ : state) engine.frame(1.0 / 60);
}
BENCHMARK(BM_EmptyFrameWith1000Components);

// Waits for a while: the scene goes with its delayed call still pending.
class Waiting : public Component {
 public:
  std::string_view className() const override { return "Waiting"; }
  void start() override {
    invoke("later", 60, [] {});
  }
};

// 4,000 objects of four components each (a script, a label, a box and a collider), one in
// sixteen with a delayed call pending; measured: replacing that scene with an empty one,
// straight after loading it (played:0, nothing started yet) or after a frame (played:1).
void BM_UnloadSceneWith16kComponents(benchmark::State& state) {
  auto store = SaveStore::openInMemory();
  EngineConfig config;
  config.store = store.get();
  Engine engine(config);
  engine.scenes().setBuildList({{"big",
                                 [](Scene& s) {
                                   for (int i = 0; i < 4000; ++i) {
                                     GameObject* o = s.createObject("O" + std::to_string(i));
                                     if (i % 16 == 0)
                                       o->addComponent<Waiting>();
                                     else
                                       o->addComponent<Idle>();
                                     o->addComponent<Text>()->text = "label";
                                     o->addComponent<MeshRenderer>();
                                     o->addComponent<BoxCollider>();
                                   }
                                 }},
                                {"empty", [](Scene&) {}}});
  const bool played = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine.scenes().loadScene(0);
    engine.scenes().applyPendingLoad();
    if (played) engine.frame(1.0 / 60);
    engine.scenes().loadScene(1);
    state.ResumeTiming();
    engine.scenes().applyPendingLoad();
  }
  state.counters["components"] = 16000;
}
BENCHMARK(BM_UnloadSceneWith16kComponents)->Arg(0)->Arg(1)->ArgNames({"played"})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ot
