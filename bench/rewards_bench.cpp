#include <benchmark/benchmark.h>

#include <stdexcept>

#include "platform/render/frame_renderer.h"
#include "platform/render/offscreen_target.h"
#include "rewards/free_cash.h"
#include "rewards/spinning_wheel.h"
#include "tests/rewards/menu_rewards.h"

namespace ot {
namespace {

// The real menu scene with the free-cash fold-out open and the lucky wheel turning at full
// speed over it (its countdown set far off, so it never slows down while measured).
struct SpinningMenu {
  test::MenuRewards menu{8};

  SpinningMenu() {
    menu.foldOut().FreeCashButton();
    menu.game.seconds(0.5);
    menu.wheel().FreeGiftButton();
    menu.game.frames(1);
    menu.wheel().timer = 1e9f;
  }
};

// The engine's whole frame: every component of the menu, the wheel's checks and its turn.
void BM_MenuFrameWheelSpinning(benchmark::State& state) {
  SpinningMenu scene;
  Engine& engine = scene.menu.game.engine();
  for (auto _ : state) engine.frame(1.0 / 60);
  if (!scene.menu.wheel().spin) state.SkipWithError("the wheel stopped");
}
BENCHMARK(BM_MenuFrameWheelSpinning)->Unit(benchmark::kMicrosecond);

// The same frame drawn: the garage's 3D view, the turned wheel with its labels and the faded
// offers below it, into a 1280x720 picture.
void drawFrames(benchmark::State& state, SpinningMenu& scene) {
  Engine& engine = scene.menu.game.engine();
  std::string error;
  std::unique_ptr<FrameRenderer> renderer = FrameRenderer::create(error);
  if (!renderer) throw std::runtime_error(error);
  OffscreenTarget target{1280, 720};
  for (auto _ : state) {
    engine.frame(1.0 / 60);
    renderer->draw(engine, target.pixels());
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MenuFrameWheelSpinningDrawn(benchmark::State& state) {
  SpinningMenu scene;
  drawFrames(state, scene);
}
BENCHMARK(BM_MenuFrameWheelSpinningDrawn)->Unit(benchmark::kMillisecond);

// For comparison: the open fold-out alone, the wheel's panel closed.
void BM_MenuFrameFoldOutOpenDrawn(benchmark::State& state) {
  SpinningMenu scene;
  scene.menu.wheel().spinWheelPanel->setActive(false);
  drawFrames(state, scene);
}
BENCHMARK(BM_MenuFrameFoldOutOpenDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ot
