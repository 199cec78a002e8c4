/*
 * Times two pieces of the levels scene on their own: filling the results screen and one update of
 * the level manager. The fixture loads a one-scene build list on an in-memory store; the scene's
 * builder records the car's tracker, the board and the manager, and one frame runs before timing.
 * The benchmarks then call those objects directly instead of running whole frames, so the rest of
 * the engine stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/racing/player_tracker.h"
#include "platform/store/save_store.h"
#include "race/level_manager.h"
#include "race/scoreboard.h"
#include "save/cross_scene_state.h"
#include "scenes/level_hud.h"
#include "scenes/results_screen.h"
#include "scenes/ui/ui_kit.h"

namespace ot {
namespace {

// The levels scene's pieces this file measures: a player car, the HUD with the level
// target, and the end-of-race canvas with the results screen.
struct LevelsBench {
  // Declared before the engine so that it is destroyed after it: the engine is given only a raw
  // pointer.
  std::unique_ptr<SaveStore> store = SaveStore::openInMemory();
  std::unique_ptr<Engine> engine;
  PlayerTracker* tracker = nullptr;
  Scoreboard* board = nullptr;
  LevelManager* manager = nullptr;

  LevelsBench() {
    EngineConfig config;
    config.store = store.get();
    engine = std::make_unique<Engine>(config);
    // The builder captures this fixture and fills its pointers, so they are null until the load is
    // applied.
    engine->scenes().setBuildList({{"11-Levels", [this](Scene& s) { build(s); }}});
    engine->scenes().loadScene(0);
    engine->scenes().applyPendingLoad();
    engine->frame(1.0 / 60);
  }

  void build(Scene& s) {
    GameObject* sound = s.createObject("MenuSound");
    sound->tag = "Menu";
    sound->addComponent<AudioSource>();
    tracker = s.createObject("PlayerCar")->addComponent<PlayerTracker>();
    tracker->setEnabled(false);
    tracker->distance = 12.345f;
    tracker->nearMisses = 7;
    tracker->highSpeed = 3.7f;
    tracker->opposite = 2.25f;
    GameObject* hud = ui::makeCanvas(s, "Hud", 1);
    GameObject* canvas = ui::makeCanvas(s, "GameOverCanvas", 2);
    Button* mainMenu = ui::makeButton(canvas, "MainMenuButton", {0, 0, 200, 64}, "MAIN MENU", "", {});
    Button* restart = ui::makeButton(canvas, "RestartButton", {0, 0, 200, 64}, "RESTART", "", {});
    board = buildResultsScreen(s, *canvas);
    // Takes the two buttons' objects, so it follows them; the manager is returned by neither
    // builder and is looked up by path afterwards.
    buildLevelHud(s, *hud, mainMenu->gameObject(), restart->gameObject());
    manager = s.findByPath("LevelManager")->getComponent<LevelManager>();
  }
};

void BM_DisplayResults(benchmark::State& state) {
  LevelsBench bench;
  for (auto _ : state) {
    // Each pass starts with the car active, whatever the previous one left; this call is timed
    // too.
    bench.tracker->gameObject().setActive(true);
    bench.board->DisplayResults();
  }
}
BENCHMARK(BM_DisplayResults);

void BM_LevelManagerFrame(benchmark::State& state) {
  LevelsBench bench;
  crossScene().levels.levelNumber = 23;  // a label with a number and two conditions
  int passes = 0;
  for (auto _ : state) {
    // Runs 1, 2, up to 19, then 0, so the count differs from the pass before.
    bench.tracker->nearMisses = ++passes % 20;
    bench.manager->update();
  }
  // This state is shared beyond the fixture, so level 23 must not carry over into later
  // benchmarks.
  crossScene().reset();
}
BENCHMARK(BM_LevelManagerFrame);

}  // namespace
}  // namespace ot
