#include "app/window_app.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <ctime>
#include <iostream>
#include <memory>

#include "app/game_session.h"
#include "app/window_url_opener.h"
#include "platform/engine/event_system.h"
#include "platform/render/audio_output.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/screenshot_writer.h"
#include "platform/render/window_input.h"

namespace ot {

namespace {

constexpr int kDefaultFrameRate = 60;
// Larger windows are drawn at this many pixels and scaled up, to keep software drawing quick.
constexpr double kMostPixelsDrawn = 1920.0 * 1080.0;

std::string timeStampedName() {
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  return std::string("overtake-") + stamp + ".png";
}

// The desktop game: one window, the engine driven at the display's pace with the real
// frame time, input from mouse, touch and keyboard, sound, screenshots on F12.
class WindowApp {
 public:
  ~WindowApp();
  // Returns an empty string when the window, fonts and save are ready.
  std::string open(const Options& options);
  void run();

 private:
  void openSound();
  bool handleEvents();
  void handleWindowEvent(const SDL_WindowEvent& event);
  void frame(double seconds);
  void draw();
  void fitFrameToOutput(int outputWidth, int outputHeight);
  void saveScreenshot();
  Letterbox letterbox() const;
  Vec2 outputScale() const;
  Vec2 windowSize() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frameTexture_ = nullptr;
  PixelBuffer frame_;
  std::unique_ptr<FrameRenderer> frameRenderer_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<AudioOutput> audio_;
  ScreenshotWriter screenshots_;
  EventSystem events_;
  WindowInput input_;
  std::string screenshotDir_;
  bool focused_ = true;
  bool closed_ = false;
  bool soundTried_ = false;
};

WindowApp::~WindowApp() {
  audio_.reset();
  session_.reset();
  frameRenderer_.reset();
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::string WindowApp::open(const Options& options) {
  // The frame is drawn on the CPU, so the window only needs a plain framebuffer: a GL
  // driver behind it would add some 70 MB (a software GL stack) and buy nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("no display: ") + SDL_GetError();
  // Fonts and save first: a game that cannot start shows no window at all.
  std::string error;
  frameRenderer_ = FrameRenderer::create(error);
  if (!frameRenderer_) return error;
  auto sink = [](const LogLine& line) { std::cerr << Log::format(line) << std::endl; };
  GameSession::Result created = GameSession::create(options, sink);
  if (!created.session) return created.error;
  session_ = std::move(created.session);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow("Overtake", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
  if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) return std::string("cannot draw in the window: ") + SDL_GetError();
  screenshotDir_ = options.screenshotDir;
  Engine& engine = session_->engine();
  engine.application().setUrlOpener([&engine](const std::string& url) {
    engine.log().info("open URL " + url);
    if (!openInBrowser(url)) engine.log().error("could not start xdg-open for " + url);
  });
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

void WindowApp::run() {
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  Application& application = session_->engine().application();
  while (handleEvents()) {
    Uint64 now = SDL_GetPerformanceCounter();
    frame(static_cast<double>(now - last) / static_cast<double>(frequency));
    last = now;
    if (application.quitRequested()) break;
    draw();
    if (!soundTried_) openSound();
    int rate = application.targetFrameRate > 0 ? application.targetFrameRate : kDefaultFrameRate;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
    double spare = 1.0 / rate - spent;
    if (spare > 0.001) SDL_Delay(static_cast<Uint32>(spare * 1000));
  }
}

bool WindowApp::handleEvents() {
  SDL_Event event;
  Engine& engine = session_->engine();
  Letterbox box = letterbox();
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window);
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && !event.key.repeat) saveScreenshot();
    input_.handle(event, engine, events_, box, outputScale(), windowSize());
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
  Engine& engine = session_->engine();
  input_.prepareFrame(engine.input(), seconds);
  int clicksBefore = events_.clickCount();
  events_.process(engine);
  if (audio_ && events_.clickCount() != clicksBefore) audio_->click(engine);
  engine.frame(seconds);
  session_->network().advanceClock(engine.time().unscaledTime());
  if (audio_) audio_->sync(engine);
}

void WindowApp::draw() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  fitFrameToOutput(w, h);
  if (!frameTexture_) return;
  frameRenderer_->draw(session_->engine(), frame_);
  SDL_UpdateTexture(frameTexture_, nullptr, frame_.data(), frame_.pitch());
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void WindowApp::fitFrameToOutput(int outputWidth, int outputHeight) {
  double pixels = std::max(1.0, static_cast<double>(outputWidth) * outputHeight);
  double shrink = std::min(1.0, std::sqrt(kMostPixelsDrawn / pixels));
  int w = std::max(1, static_cast<int>(outputWidth * shrink)), h = std::max(1, static_cast<int>(outputHeight * shrink));
  if (frameTexture_ && w == frame_.width() && h == frame_.height()) return;
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
  frame_.resize(w, h);
  frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!frameTexture_) session_->engine().log().error(std::string("cannot make the frame texture: ") + SDL_GetError());
}

void WindowApp::saveScreenshot() {
  std::string path = screenshotDir_ + "/" + timeStampedName();
  Log& log = session_->engine().log();
  std::string error = screenshots_.capture(session_->engine(), path);
  if (error.empty())
    log.info("screenshot " + path);
  else
    log.error(error);
}

Letterbox WindowApp::letterbox() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::fit(w, h);
}

Vec2 WindowApp::outputScale() const {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  return {ww > 0 ? static_cast<float>(ow) / ww : 1.0f, wh > 0 ? static_cast<float>(oh) / wh : 1.0f};
}

Vec2 WindowApp::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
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
