#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/console/console.h"
#include "app/console_extensions.h"
#include "app/game_session.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/gpu_renderer.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/window_gl.h"
#include "save/cross_scene_state.h"

namespace ot {
namespace {

// One 1280x720 frame of the garage or of a race (40 traffic cars), drawn by the GPU renderer
// (the main thread's part: walking the scene, the instances, the canvases' batches and the
// GL calls; Mesa then rasterizes on its own threads) and by the software renderer. Needs a
// display: run under xvfb-run.
const char* const kGarage = "wait 0.3\ntap MenuScript.ClaimCashButton\nwait 0.5\n";
const char* const kRace =
    "wait 0.3\ntap MenuScript.ClaimCashButton\ntap MenuScript.SelectCarButton\ntap MenuScript.SelectFreeMode\n"
    "tap MenuScript.SelectEnv1\ntap MenuScript.SelectOneWay\nuntil scene \"01-HighwaySunny\" within 8\n"
    "frames 2\nautopilot on\nwait 10\n";
// The same race from the hood, its rear-view mirror drawn by a camera of its own.
const std::string kHood = std::string(kRace) + "tap RaceDirector.CameraButton\nframes 1\nwait 2\n";

struct Game {
  std::unique_ptr<GameSession> session;
  std::ostringstream out, err;

  explicit Game(const char* script) {
    crossScene().reset();
    Options options;
    options.headless = true;
    options.seed = 3;
    session = std::move(GameSession::create(options).session);
    Console console(*session, out, err);
    addConsoleExtensions(console);
    std::istringstream lines(script);
    console.run(lines);
  }
};

struct GlWindow {
  SDL_Window* window = nullptr;
  std::unique_ptr<WindowGl> gl;
  GlWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    WindowGl::requestAttributes(true);
    window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    std::string error;
    if (window) gl = WindowGl::open(window, error);
  }
  ~GlWindow() {
    gl.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

void BM_GpuFrame(benchmark::State& state, const char* script) {
  GlWindow window;
  std::string error;
  std::unique_ptr<GpuRenderer> renderer = window.gl ? GpuRenderer::create(error) : nullptr;
  if (!renderer) {
    state.SkipWithError("no GL context (run under xvfb-run)");
    return;
  }
  Game game(script);
  for (auto _ : state) {
    renderer->draw(game.session->engine(), 1280, 720);
    glFlush();
  }
  glFinish();
  state.counters["drawCalls"] = renderer->lastDrawCalls();
}

void BM_SoftwareFrame(benchmark::State& state, const char* script) {
  std::string error;
  std::unique_ptr<FrameRenderer> renderer = FrameRenderer::create(error);
  Game game(script);
  OffscreenTarget target(1280, 720);
  for (auto _ : state) renderer->draw(game.session->engine(), target.pixels());
}

BENCHMARK_CAPTURE(BM_GpuFrame, garage, kGarage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GpuFrame, race, kRace)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GpuFrame, hood, kHood.c_str())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame, garage, kGarage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame, race, kRace)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame, hood, kHood.c_str())->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ot
