#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <iostream>
#include <memory>
#include <optional>

#include "app/game_frame.h"
#include "app/game_session.h"
#include "app/leaderboard_address.h"
#include "app/page_app.h"
#include "app/page_console.h"
#include "app/widget_report.h"
#include "platform/definitions/render_quality.h"
#include "platform/engine/canvas_layout.h"
#include "platform/engine/event_system.h"
#include "platform/racing/race_director.h"
#include "platform/render/frame_renderer.h"
#include "platform/web/frame_pacer.h"
#include "platform/web/page_audio.h"
#include "platform/web/page_canvas.h"
#include "platform/web/page_clipboard.h"
#include "platform/web/page_gl.h"
#include "platform/web/page_http_client.h"
#include "platform/web/page_input.h"
#include "platform/web/page_links.h"
#include "platform/web/page_pads.h"
#include "platform/web/page_save.h"
#include "platform/web/page_vibration.h"

namespace ot {

namespace {

EM_JS(void, pageRunConsoleLines, (), { OvertakePage.runConsoleLines(); });
EM_JS(void, pageFrameShown, (double milliseconds), { OvertakePage.frameShown(milliseconds); });
EM_JS(void, pageFailed, (const char* message), { OvertakePage.fail(UTF8ToString(message)); });
EM_JS(void, pageQuitShown, (), { OvertakePage.quitShown(); });
EM_JS(void, pageStarted, (), { OvertakePage.started(); });
EM_JS(void, pageKeepScreenOn, (int on), { OvertakePage.keepScreenOn(on != 0); });
EM_JS(void, pageReadPads, (), { OvertakePage.readPads(); });
EM_JS(int, pageWantsSoftware, (), { return OvertakePage.wantsSoftware() ? 1 : 0; });
EM_JS(int, pageInsistsOnGpu, (), { return OvertakePage.insistsOnGpu() ? 1 : 0; });
EM_JS(int, pageWebglRunsOnCpu, (), { return OvertakePage.webglRunsOnCpu() ? 1 : 0; });
EM_JS(void, pageLeaderboardParam, (), { OvertakePage.leaderboardParam(); });
EM_JS(void, pageRenderer, (const char* name, int canvasHeldByWebgl),
      { OvertakePage.rendererChosen(UTF8ToString(name), canvasHeldByWebgl); });

// The game in the page: the page's animation frames drive the engine at its target rate
// with the real frame time, the page's events are its input, the frame is drawn on the
// CPU and shown on the page's canvas, and the save lives in the browser's storage. The page
// calls in through the functions below.
class PageApp {
 public:
  // Returns an empty string when the fonts and the save are ready.
  std::string open(Options options);
  // One animation frame of the page at `now` milliseconds.
  void animationFrame(double now);

  PageInput& input() { return input_; }
  PagePads& pads() { return pads_; }
  std::string widgets() { return widgetReport(engine(), frameRenderer_->fonts()); }
  Engine& engine() { return session_->engine(); }
  PageCanvas& canvas() { return canvas_; }
  PageConsole& console() { return *console_; }
  void startAudio(int sampleRate) { audio_ = std::make_unique<PageAudio>(sampleRate); }
  PageAudio* audio() { return audio_.get(); }
  void setHidden(bool hidden);
  void playAgain();

 private:
  void frame(double seconds);
  void draw();
  void redrawIfResized();
  double pixelRatioCap();
  void copySave();
  void endedByQuit();
  void keepScreenOnInRace();
  void openGpu();
  void openLeaderboard();
  void drawInSoftware(double pixelRatioCap);

  std::unique_ptr<PageSave> save_;
  std::unique_ptr<FrameRenderer> frameRenderer_;
  std::unique_ptr<PageGl> gl_;
  bool canvasHeldByWebgl_ = false;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<PageConsole> console_;
  std::unique_ptr<PageAudio> audio_;
  PageCanvas canvas_;
  EventSystem events_;
  PageInput input_;
  PagePads pads_;
  FramePacer pacer_;
  bool hidden_ = false;
  bool quitShown_ = false;
  bool drewFirstFrame_ = false;
  bool screenKeptOn_ = false;
};

std::string PageApp::open(Options options) {
  // Watched before the store opens, so a save set aside at opening is copied back too.
  save_ = std::make_unique<PageSave>();
  std::string error;
  frameRenderer_ = FrameRenderer::create(error);
  if (!frameRenderer_) return error;
  if (!options.savePath) options.savePath = PageSave::savePath();
  // Standard output is the browser console's info, standard error its errors.
  auto sink = [](const LogLine& line) {
    (line.level == LogLevel::Error ? std::cerr : std::cout) << Log::format(line) << std::endl;
  };
  GameSession::Result created = GameSession::create(options, sink);
  if (!created.session) return created.error;
  session_ = std::move(created.session);
  console_ = std::make_unique<PageConsole>(*session_);
  Engine& engine = session_->engine();
  engine.application().setUrlOpener([&engine](const std::string& url) {
    engine.log().info("open URL " + url);
    if (!openInNewTab(url)) engine.log().error("could not open a tab for " + url);
  });
  connectPageClipboard(engine.application().clipboard());
  engine.application().setVibrator(vibratePhone);
  openLeaderboard();
  openGpu();
  return "";
}

std::optional<std::string> askedLeaderboard;  // the page's ?leaderboard=, if it has one

// The page's own origin serves the leaderboard unless the page was opened with another
// address (or "off"), which the save then remembers.
void PageApp::openLeaderboard() {
  askedLeaderboard.reset();
  pageLeaderboardParam();
  std::optional<std::string> address = pageLeaderboardAddress(session_->store(), askedLeaderboard, engine().log());
  if (!address) return engine().log().info("the leaderboard is off");
  session_->setLeaderboard(std::make_unique<PageHttpClient>(engine().mainThread(), *address));
}

// WebGL 2 where the browser has it on a GPU (?renderer=software asks for the reference
// picture, ?renderer=gpu for WebGL 2 whatever runs it); without it the frame is drawn in
// software and the log says why, once. A WebGL that the browser emulates on the CPU draws
// the lit picture at a few frames a second, far slower than our own software renderer.
void PageApp::openGpu() {
  if (!pageWantsSoftware()) {
    std::string error;
    gl_ = PageGl::open(engine().log(), error, canvasHeldByWebgl_);
    if (gl_ && !pageInsistsOnGpu() && pageWebglRunsOnCpu()) {
      gl_.reset();
      error = "WebGL 2 runs on the CPU here";
    }
    if (!gl_) engine().log().error("cannot draw on the GPU (" + error + "): drawing in software");
  }
  pageRenderer(gl_ ? "gpu" : "software", canvasHeldByWebgl_ ? 1 : 0);
}

// Frames stop while the page is away (hidden, covered, ended); console lines still run. The
// first frame is drawn all the same, so the page has a picture and its loading bar goes.
void PageApp::animationFrame(double now) {
  pageRunConsoleLines();
  Application& application = engine().application();
  if (application.quitRequested()) return endedByQuit();
  if (hidden_ && drewFirstFrame_) return redrawIfResized();
  if (!pacer_.due(now / 1000, application.targetFrameRate)) return;
  drewFirstFrame_ = true;
  double started = emscripten_get_now();
  frame(pacer_.secondsSinceLast());
  draw();
  copySave();
  keepScreenOnInRace();
  pageFrameShown(emscripten_get_now() - started);
}

void PageApp::frame(double seconds) {
  pageReadPads();
  input_.prepareFrame(session_->engine().input(), seconds);
  runGameFrame(*session_, events_, seconds, audio_.get());
}

// The WAL is folded into the file before each copy, so a copy carries the save's file and
// an empty WAL: a change costs the file's size, not up to a megabyte of old WAL frames.
void PageApp::copySave() {
  if (!save_->due()) return;
  session_->store().flush();
  save_->copyIfChanged();
}

// A page cannot close itself: the game stops, its save is stored, and the page says so
// with a way back.
void PageApp::endedByQuit() {
  if (quitShown_) return;
  quitShown_ = true;
  session_->store().flush();
  save_->copyIfChanged();
  pageQuitShown();
}

void PageApp::playAgain() {
  quitShown_ = false;
  engine().application().cancelQuit();
  console_->resumeAfterQuit();
}

void PageApp::keepScreenOnInRace() {
  const RaceDirector* director = engine().findObjectOfType<RaceDirector>();
  const bool racing = director && !director->menuScene;
  if (racing == screenKeptOn_) return;
  screenKeptOn_ = racing;
  pageKeepScreenOn(racing ? 1 : 0);
}

// Away, the game stands still, but the picture behind the cover keeps the canvas's size, so
// the first frame back (and the layout the console reads) fits the screen.
void PageApp::redrawIfResized() {
  if (canvas_.resized(pixelRatioCap())) draw();
}

double PageApp::pixelRatioCap() { return renderQuality::pixelRatioCap(renderQuality::savedLevel(session_->store())); }

void PageApp::draw() {
  if (gl_ && gl_->broken()) {
    engine().log().error("the GPU renderer could not be built again: drawing in software");
    gl_.reset();
    pageRenderer("software", 1);
  }
  if (!gl_) return drawInSoftware(pixelRatioCap());
  RenderSize size = canvas_.beginGpu(pixelRatioCap());
  // The frame is the game's screen: layout and touches follow the canvas and its safe area.
  engine().screen() = canvas_.screen();
  gl_->draw(engine(), size.width, size.height);
}

void PageApp::drawInSoftware(double pixelRatioCap) {
  PixelBuffer& frame = canvas_.begin(pixelRatioCap);
  engine().screen() = canvas_.screen();
  frameRenderer_->draw(engine(), frame);
  canvas_.present();
}

// The save is flushed and copied at once: a page in the background may be closed without
// another frame.
void PageApp::setHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  engine().setApplicationPaused(hidden);
  if (hidden) session_->store().flush();
  save_->copyIfChanged();
  // The first frame back measures from now, not from before the page went away.
  if (!hidden) pacer_ = FramePacer{};
}

PageApp* app = nullptr;  // set once the game runs

EM_BOOL onAnimationFrame(double now, void*) {
  app->animationFrame(now);
  return EM_TRUE;
}

}  // namespace

int runPage(const Options& options) {
  auto opened = std::make_unique<PageApp>();
  if (std::string error = opened->open(options); !error.empty()) {
    std::cerr << "overtake: " << error << std::endl;
    pageFailed(error.c_str());
    return 2;
  }
  app = opened.release();
  pageStarted();
  emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
  return 0;
}

}  // namespace ot

namespace {

ot::PageConsole::Outcome lastConsoleOutcome;

ot::Vec2 canvasPoint(double x, double y) {
  return ot::app->canvas().toCanvas({static_cast<float>(x), static_cast<float>(y)},
                                    ot::CanvasLayout::of(ot::app->engine().screen()));
}

}  // namespace

// The page's events, sent once the game runs. Pointer kinds: 0 down, 1 move, 2 up or
// cancel; x and y in CSS pixels of the canvas element.
extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_pointer(int kind, int pointerId, int primary, double x, double y) {
  if (!ot::app) return;
  ot::Input& input = ot::app->engine().input();
  ot::PageInput& page = ot::app->input();
  if (kind == 0) page.pointerDown(input, pointerId, primary != 0, canvasPoint(x, y));
  if (kind == 1) page.pointerMoved(input, pointerId, primary != 0, canvasPoint(x, y));
  if (kind == 2) page.pointerUp(input, pointerId, primary != 0, canvasPoint(x, y));
}

extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_key(const char* key, int down, int repeat) {
  if (ot::app) ot::app->input().key(ot::app->engine().input(), key, down != 0, repeat != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_orientation(double beta, double gamma, int screenAngle) {
  if (ot::app) ot::app->input().orientation(beta, gamma, screenAngle);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_hidden(int hidden) {
  if (ot::app) ot::app->setHidden(hidden != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_play_again() {
  if (ot::app) ot::app->playAgain();
}

// Bit i of `pressed`: standard button i held; the axes: the two sticks, then the triggers.
extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_pads(unsigned pressed, double leftX, double leftY, double rightX,
                                                  double rightY, double leftTrigger, double rightTrigger) {
  if (!ot::app) return;
  const std::array<float, ot::PagePads::kAxisCount> axes{
      static_cast<float>(leftX),  static_cast<float>(leftY),       static_cast<float>(rightX),
      static_cast<float>(rightY), static_cast<float>(leftTrigger), static_cast<float>(rightTrigger)};
  ot::app->pads().update(ot::app->engine().input().pad, pressed, axes);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_pasted(const char* text, int present) {
  if (!ot::app) return;
  ot::app->engine().application().clipboard().answerPaste(present ? std::optional<std::string>(text) : std::nullopt);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_leaderboard_param(const char* address) { ot::askedLeaderboard = address; }

extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_audio_start(int sampleRate) {
  if (ot::app) ot::app->startAudio(sampleRate);
}

extern "C" EMSCRIPTEN_KEEPALIVE const float* ot_page_audio_mix(int count) {
  ot::PageAudio* audio = ot::app ? ot::app->audio() : nullptr;
  return audio ? audio->mix(count) : nullptr;
}

namespace {

constexpr int kConsoleFailed = 0, kConsoleDone = 1, kConsolePending = 2;

int consoleState(const ot::PageConsole::Outcome& outcome) {
  if (outcome.pending) return kConsolePending;
  return outcome.ok ? kConsoleDone : kConsoleFailed;
}

}  // namespace

// Runs one console line: 1 when it succeeded, 0 when it failed, 2 while it waits for the
// leaderboard (ot_page_console_poll says when it is done). Its output or error message stays
// readable through ot_page_console_text until the next line.
extern "C" EMSCRIPTEN_KEEPALIVE int ot_page_console_run(const char* line) {
  if (!ot::app)
    lastConsoleOutcome = {false, "the game is not running"};
  else
    lastConsoleOutcome = ot::app->console().run(line);
  return consoleState(lastConsoleOutcome);
}

// The waiting line's state, as ot_page_console_run's.
extern "C" EMSCRIPTEN_KEEPALIVE int ot_page_console_poll() {
  if (!ot::app) {
    lastConsoleOutcome = {false, "the game is not running"};
    return kConsoleFailed;
  }
  std::optional<ot::PageConsole::Outcome> outcome = ot::app->console().poll();
  if (!outcome) return kConsolePending;
  lastConsoleOutcome = std::move(*outcome);
  return consoleState(lastConsoleOutcome);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* ot_page_console_text() { return lastConsoleOutcome.text.c_str(); }

// The widgets on screen as JSON (app/widget_report.h), valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ot_page_widgets() {
  static std::string report;
  report = ot::app ? ot::app->widgets() : "[]";
  return report.c_str();
}
