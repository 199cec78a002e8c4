#include "app/window_app.h"

#include <SDL2/SDL.h>

#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/console/console.h"
#include "app/console_extensions.h"
#include "app/game_frame.h"
#include "app/game_session.h"
#include "app/render_commands.h"
#include "app/window_clipboard.h"
#include "app/window_url_opener.h"
#include "platform/definitions/frame_rates.h"
#include "platform/engine/event_system.h"
#include "platform/render/audio_output.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/gpu_renderer.h"
#include "platform/render/screenshot_writer.h"
#include "platform/render/window_frame.h"
#include "platform/render/window_gl.h"
#include "platform/render/window_input.h"
#include "platform/render/window_pads.h"

namespace ot {

namespace {

std::string timeStampedName() {
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  return std::string("overtake-") + stamp + ".png";
}

// The desktop game: one window, the engine driven at the display's pace with the real
// frame time, input from mouse, touch, keyboard and game pads, sound, screenshots on F12. A console
// script given with --script is played first, so a tester can start anywhere (in a race,
// on autopilot) and take over.
class WindowApp {
 public:
  ~WindowApp();
  // Returns an empty string when the window, fonts and save are ready.
  std::string open(const Options& options);
  void run();

 private:
  std::string openWindow(const Options& options);
  bool openGpu(Uint32 flags);
  std::string playScript(const std::string& path);
  std::string captureGpu(Engine& engine, const std::string& path);
  void openSound();
  bool handleEvents();
  void handleWindowEvent(const SDL_WindowEvent& event);
  void frame(double seconds);
  void draw();
  void saveScreenshot();
  Vec2 toScreen() const;
  Vec2 windowSize() const;
  int displayRefresh() const;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowFrame> shown_;
  std::unique_ptr<WindowGl> gl_;
  std::unique_ptr<GpuRenderer> gpu_;
  std::unique_ptr<FrameRenderer> frameRenderer_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<AudioOutput> audio_;
  ScreenshotWriter screenshots_;
  EventSystem events_;
  WindowInput input_;
  std::unique_ptr<WindowPads> pads_;
  std::string screenshotDir_;
  bool focused_ = true;
  bool closed_ = false;
  bool soundTried_ = false;
  bool frameFailed_ = false;
};

WindowApp::~WindowApp() {
  audio_.reset();
  pads_.reset();
  session_.reset();
  frameRenderer_.reset();
  gpu_.reset();
  gl_.reset();
  shown_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::string WindowApp::open(const Options& options) {
  // A software frame needs only a plain framebuffer: a GL driver behind it would add some
  // 70 MB (a software GL stack) and buy nothing.
  if (options.renderer == Options::Renderer::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("no display: ") + SDL_GetError();
  pads_ = std::make_unique<WindowPads>();
  if (!pads_->open()) std::cerr << "overtake: no game pads: " << SDL_GetError() << std::endl;
  // Fonts and save first: a game that cannot start shows no window at all.
  std::string error;
  frameRenderer_ = FrameRenderer::create(error);
  if (!frameRenderer_) return error;
  auto sink = [](const LogLine& line) { std::cerr << Log::format(line) << std::endl; };
  GameSession::Result created = GameSession::create(options, sink);
  if (!created.session) return created.error;
  session_ = std::move(created.session);
  if (std::string failed = openWindow(options); !failed.empty()) return failed;
  // The script plays once the window can draw, so its screenshots show the window's picture.
  if (options.script != "-")
    if (std::string failed = playScript(options.script); !failed.empty()) return failed;
  screenshotDir_ = options.screenshotDir;
  Engine& engine = session_->engine();
  engine.application().setUrlOpener([&engine](const std::string& url) {
    engine.log().info("open URL " + url);
    if (!openInBrowser(url)) engine.log().error("could not start xdg-open for " + url);
  });
  connectWindowClipboard(engine.application().clipboard());
  return "";
}

std::string WindowApp::openWindow(const Options& options) {
  Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (options.renderer == Options::Renderer::Gpu && openGpu(flags)) return "";
  window_ = SDL_CreateWindow("Overtake", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
  if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
  shown_ = std::make_unique<WindowFrame>(window_);
  return "";
}

// An ES 3.0 context, multisampled where the driver allows; without one (or when a shader
// does not build) the game draws in software and says so once.
bool WindowApp::openGpu(Uint32 flags) {
  std::string error;
  for (bool multisampled : {true, false}) {
    WindowGl::requestAttributes(multisampled);
    window_ = SDL_CreateWindow("Overtake", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                               flags | SDL_WINDOW_OPENGL);
    if (window_ && (gl_ = WindowGl::open(window_, error))) break;
    if (!window_) error = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (gl_) gpu_ = GpuRenderer::create(error);
  if (gpu_) return true;
  session_->engine().log().error("cannot draw on the GPU (" + error + "): drawing in software");
  gl_.reset();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  return false;
}

// Runs the script's commands on the game before the window shows it; the game stays where
// the script left it (a game that quit in the script closes the window at once).
std::string WindowApp::playScript(const std::string& path) {
  std::ifstream file(path);
  if (!file) return "cannot read script " + path;
  Console console(*session_, std::cout, std::cerr);
  addConsoleExtensions(console);
  if (gpu_)
    setScreenshotCapture(console, [this](Engine& engine, const std::string& path) { return captureGpu(engine, path); });
  if (console.run(file) != 0) return "the script " + path + " stopped at a failed command";
  return "";
}

// After the first frame is on screen: setting up a sound device takes a tenth of a second,
// and longer while SDL looks for a card that is not there.
void WindowApp::openSound() {
  soundTried_ = true;
  std::string error;
  audio_ = AudioOutput::open(error);
  if (!audio_) std::cerr << "overtake: " << error << " (playing without sound)" << std::endl;
}

// Frames start on a steady beat of the chosen frame rate: the loop sleeps until the next beat,
// and a late frame moves the beat rather than hurrying the frames after it.
void WindowApp::run() {
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  Uint64 beat = last;
  Application& application = session_->engine().application();
  while (!application.quitRequested() && handleEvents()) {
    Uint64 now = SDL_GetPerformanceCounter();
    frame(static_cast<double>(now - last) / static_cast<double>(frequency));
    last = now;
    if (application.quitRequested()) break;
    draw();
    if (!soundTried_) openSound();
    int rate = frameRates::renderRate(session_->store(), application.targetFrameRate, displayRefresh());
    Uint64 period = frequency / static_cast<Uint64>(rate);
    Uint64 done = SDL_GetPerformanceCounter();
    beat = done > beat + 2 * period ? done : beat + period;
    if (beat > done) SDL_Delay(static_cast<Uint32>((beat - done) * 1000 / frequency));
  }
}

bool WindowApp::handleEvents() {
  SDL_Event event;
  Engine& engine = session_->engine();
  Vec2 scale = toScreen();
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window);
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && !event.key.repeat) saveScreenshot();
    input_.handle(event, engine, events_, scale, windowSize());
    pads_->handle(event, engine.input().pad);
  }
  return !closed_;
}

void WindowApp::handleWindowEvent(const SDL_WindowEvent& event) {
  bool focused = focused_;
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
  if (focused == focused_) return;
  focused_ = focused;
  session_->engine().setApplicationPaused(!focused);
}

void WindowApp::frame(double seconds) {
  input_.prepareFrame(session_->engine().input(), seconds);
  runGameFrame(*session_, events_, seconds, audio_.get());
}

void WindowApp::draw() {
  if (gpu_) {
    int width = 0, height = 0;
    gl_->size(width, height);
    // The drawable is the game's screen, as the software frame is below.
    session_->engine().screen() = Screen{width, height, {}};
    gpu_->draw(session_->engine(), width, height);
    gl_->present();
    return;
  }
  const char* error = "";
  PixelBuffer* frame = shown_->begin(error);
  if (!frame) {
    if (!frameFailed_) session_->engine().log().error(std::string("cannot draw in the window: ") + error);
    frameFailed_ = true;
    return;
  }
  frameFailed_ = false;
  // The frame is the game's screen: layout and touches follow the window's size.
  session_->engine().screen() = Screen{frame->width(), frame->height(), {}};
  frameRenderer_->draw(session_->engine(), *frame);
  shown_->present();
}

void WindowApp::saveScreenshot() {
  std::string path = screenshotDir_ + "/" + timeStampedName();
  Log& log = session_->engine().log();
  std::string error = gpu_ ? captureGpu(session_->engine(), path) : screenshots_.capture(session_->engine(), path);
  if (error.empty())
    log.info("screenshot " + path);
  else
    log.error(error);
}

// The GPU's own picture of the frame at the engine's screen size, read back.
std::string WindowApp::captureGpu(Engine& engine, const std::string& path) {
  OffscreenTarget target(engine.screen().width, engine.screen().height);
  gpu_->capture(engine, target);
  return target.savePng(path);
}

// Window coordinates to pixels of the frame last drawn.
Vec2 WindowApp::toScreen() const {
  const Screen& screen = session_->engine().screen();
  Vec2 window = windowSize();
  return {window.x > 0 ? static_cast<float>(screen.width) / window.x : 1.0f,
          window.y > 0 ? static_cast<float>(screen.height) / window.y : 1.0f};
}

Vec2 WindowApp::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Hertz of the display the window is on, 0 when SDL cannot tell.
int WindowApp::displayRefresh() const {
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

}  // namespace

int runWindow(const Options& options) {
  WindowApp app;
  if (std::string error = app.open(options); !error.empty()) {
    std::cerr << "overtake: " << error << std::endl;
    return 2;
  }
  app.run();
  return 0;
}

}  // namespace ot
