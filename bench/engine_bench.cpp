#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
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

}  // namespace
}  // namespace ot
