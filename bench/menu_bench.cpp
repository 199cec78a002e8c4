#include <benchmark/benchmark.h>

#include "menu/main_menu_car_script.h"
#include "menu/menu_script.h"
#include "menu/upgrades_display.h"
#include "platform/engine/engine.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"
#include "scenes/scene_builders.h"

namespace ot {
namespace {

// All of MenuScript's per-frame work with the upgrade slots and the shown showroom car, in
// the real menu scene with the garage open on the upgrades panel.
void BM_MenuFrame(benchmark::State& state) {
  crossScene().reset();
  auto store = SaveStore::openInMemory();
  EngineConfig config;
  config.store = store.get();
  Engine engine(config);
  engine.scenes().setBuildList({{"new main", buildMenuScene}});
  engine.scenes().loadScene(0);
  engine.scenes().applyPendingLoad();
  for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
  MenuScript* menu = engine.findObjectOfType<MenuScript>();
  menu->ClaimCashButton();
  menu->UpgradeCarButton();
  crossScene().menu.spoiler = true;
  auto* display = engine.findObjectOfType<UpgradesDisplay>();
  MainMenuCarScript* car = menu->showroomCar();
  for (auto _ : state) {
    menu->update();
    display->update();
    car->update();
  }
}
BENCHMARK(BM_MenuFrame);

}  // namespace
}  // namespace ot
