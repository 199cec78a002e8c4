#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <iostream>
#include <memory>

#include "app/game_frame.h"
#include "app/game_session.h"
#include "app/page_app.h"
#include "app/page_console.h"
#include "platform/definitions/render_quality.h"
#include "platform/engine/canvas_layout.h"
#include "platform/engine/event_system.h"
#include "platform/render/frame_renderer.h"
#include "platform/web/frame_pacer.h"
#include "platform/web/page_audio.h"
#include "platform/web/page_canvas.h"
#include "platform/web/page_gl.h"
#include "platform/web/page_input.h"
#include "platform/web/page_links.h"
#include "platform/web/page_save.h"

namespace ot {

namespace {

EM_JS(void, pageRunConsoleLines, (), { OvertakePage.runConsoleLines(); });
EM_JS(void, pageFrameShown, (double milliseconds), { OvertakePage.frameShown(milliseconds); });
EM_JS(void, pageFailed, (const char* message), { OvertakePage.fail(UTF8ToString(message)); });
EM_JS(int, pageWantsSoftware, (), { return OvertakePage.wantsSoftware() ? 1 : 0; });
EM_JS(int, pageInsistsOnGpu, (), { return OvertakePage.insistsOnGpu() ? 1 : 0; });
EM_JS(int, pageWebglRunsOnCpu, (), { return OvertakePage.webglRunsOnCpu() ? 1 : 0; });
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
  Engine& engine() { return session_->engine(); }
  PageCanvas& canvas() { return canvas_; }
  PageConsole& console() { return *console_; }
  void startAudio(int sampleRate) { audio_ = std::make_unique<PageAudio>(sampleRate); }
  PageAudio* audio() { return audio_.get(); }
  void setHidden(bool hidden);

 private:
  void frame(double seconds);
  void draw();
  void openGpu();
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
  FramePacer pacer_;
  bool hidden_ = false;
};

std::string PageApp::open(Options options) {
  // Watched before the store opens, so a save set aside at opening is copied back too.
  save_ = std::make_unique<PageSave>();
  std::string error;
  frameRenderer_ = FrameRenderer::create(error);
  if (!frameRenderer_) return error;
  if (!options.savePath) options.savePath = PageSave::savePath();
  auto sink = [](const LogLine& line) { std::cerr << Log::format(line) << std::endl; };
  GameSession::Result created = GameSession::create(options, sink);
  if (!created.session) return created.error;
  session_ = std::move(created.session);
  console_ = std::make_unique<PageConsole>(*session_);
  Engine& engine = session_->engine();
  engine.application().setUrlOpener([&engine](const std::string& url) {
    engine.log().info("open URL " + url);
    if (!openInNewTab(url)) engine.log().error("could not open a tab for " + url);
  });
  openGpu();
  return "";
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

void PageApp::animationFrame(double now) {
  pageRunConsoleLines();
  Application& application = engine().application();
  if (application.quitRequested() || !pacer_.due(now / 1000, application.targetFrameRate)) return;
  double started = emscripten_get_now();
  frame(pacer_.secondsSinceLast());
  draw();
  save_->copyIfChanged();
  pageFrameShown(emscripten_get_now() - started);
}

void PageApp::frame(double seconds) {
  input_.prepareFrame(session_->engine().input(), seconds);
  runGameFrame(*session_, events_, seconds, audio_.get());
}

void PageApp::draw() {
  if (gl_ && gl_->broken()) {
    engine().log().error("the GPU renderer could not be built again: drawing in software");
    gl_.reset();
    pageRenderer("software", 1);
  }
  double pixelRatioCap = renderQuality::pixelRatioCap(renderQuality::savedLevel(session_->store()));
  if (!gl_) return drawInSoftware(pixelRatioCap);
  RenderSize size = canvas_.beginGpu(pixelRatioCap);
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

extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_audio_start(int sampleRate) {
  if (ot::app) ot::app->startAudio(sampleRate);
}

extern "C" EMSCRIPTEN_KEEPALIVE const float* ot_page_audio_mix(int count) {
  ot::PageAudio* audio = ot::app ? ot::app->audio() : nullptr;
  return audio ? audio->mix(count) : nullptr;
}

// Runs one console line: 1 when it succeeded. Its output or error message stays readable
// through ot_page_console_text until the next line.
extern "C" EMSCRIPTEN_KEEPALIVE int ot_page_console_run(const char* line) {
  if (!ot::app)
    lastConsoleOutcome = {false, "the game is not running"};
  else
    lastConsoleOutcome = ot::app->console().run(line);
  return lastConsoleOutcome.ok ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* ot_page_console_text() { return lastConsoleOutcome.text.c_str(); }
