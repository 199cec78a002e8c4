#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"

namespace ot::test {

// An engine on an in-memory store with a build list of the test's own scenes; the
// cross-scene state starts fresh. `prepare` sets up the engine's services before the first
// scene is built.
class EngineFixture {
 public:
  explicit EngineFixture(std::vector<BuildEntry> scenes, uint64_t seed = 1,
                         const std::function<void(Engine&)>& prepare = {})
      : store_(SaveStore::openInMemory()) {
    crossScene().reset();
    EngineConfig config;
    config.store = store_.get();
    config.seed = seed;
    engine_ = std::make_unique<Engine>(config);
    if (prepare) prepare(*engine_);
    engine_->scenes().setBuildList(std::move(scenes));
    engine_->scenes().loadScene(0);
    engine_->scenes().applyPendingLoad();
  }

  Engine& engine() { return *engine_; }
  SaveStore& store() { return *store_; }
  Scene& scene() { return *engine_->scenes().activeScene(); }
  void frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine_->frame(1.0 / 60.0);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

 private:
  std::unique_ptr<SaveStore> store_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace ot::test
