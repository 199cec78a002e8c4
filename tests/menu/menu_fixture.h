#pragma once
#include <cmath>
#include <memory>

#include "menu/menu_script.h"
#include "platform/engine/engine.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"
#include "scenes/scene_builders.h"

namespace ot::test {

// The real menu scene on an in-memory store, in a chosen culture and at a chosen local
// time. Write keys first, then loadMenu(): the menu starts on the first frame after it.
class MenuFixture {
 public:
  explicit MenuFixture(Culture culture = Culture::EnUS, LocalDateTime clock = {2026, 12, 23, 9, 0, 0},
                       uint64_t seed = 1)
      : store_(SaveStore::openInMemory()) {
    crossScene().reset();
    EngineConfig config;
    config.store = store_.get();
    config.culture = culture;
    config.clockStart = clock;
    config.seed = seed;
    engine_ = std::make_unique<Engine>(config);
    engine_->scenes().setBuildList({{"new main", buildMenuScene}});
  }

  void loadMenu() {
    engine_->scenes().loadScene(0);
    engine_->scenes().applyPendingLoad();
    frames(1);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_->frame(1.0 / 60.0);
  }
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

  Engine& engine() { return *engine_; }
  SaveStore& store() { return *store_; }
  MenuScript& menu() { return *engine_->findObjectOfType<MenuScript>(); }

 private:
  std::unique_ptr<SaveStore> store_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace ot::test
