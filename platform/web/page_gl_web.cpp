/*
 * Creates a WebGL 2 context and keeps drawing in it across a loss. The browser's callbacks set
 * flags and leave the work to draw, which rebuilds the renderer on the first frame after the
 * context returns. Frames in between are skipped, and a failed rebuild leaves no renderer, which
 * is what broken reports.
 */
#include <emscripten/html5.h>

#include "platform/render/gpu_renderer.h"
#include "platform/web/page_gl.h"

namespace ot {

namespace {
constexpr const char* kCanvas = "#game";
}

std::unique_ptr<PageGl> PageGl::open(Log& log, std::string& error, bool& heldCanvas) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_TRUE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  heldCanvas = context > 0;
  if (context <= 0) {
    error = "no WebGL 2";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<PageGl> gl(new PageGl(log, static_cast<int>(context)));
  // A failure here destroys gl, whose destructor gives the context back, but heldCanvas stays
  // true.
  if (!gl->rebuild(error)) return nullptr;
  // The callbacks keep the object's raw address, which does not change when the unique_ptr is
  // handed to the caller.
  emscripten_set_webglcontextlost_callback(kCanvas, gl.get(), EM_FALSE, &PageGl::onLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, gl.get(), EM_FALSE, &PageGl::onRestored);
  return gl;
}

PageGl::~PageGl() {
  // The callbacks go first because they hold this object's address, and the renderer goes before
  // the context it lives in.
  emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  renderer_.reset();
  emscripten_webgl_destroy_context(context_);
}

bool PageGl::rebuild(std::string& error) {
  renderer_.reset();
  renderer_ = GpuRenderer::create(error);
  return renderer_ != nullptr;
}

// Returning true keeps the browser's default away, so the context can come back.
int PageGl::onLost(int, const void*, void* self) {
  auto* gl = static_cast<PageGl*>(self);
  gl->lost_ = true;
  gl->log_.error("the WebGL context was lost: drawing waits for it to come back");
  return EM_TRUE;
}

int PageGl::onRestored(int, const void*, void* self) {
  static_cast<PageGl*>(self)->restored_ = true;
  return EM_TRUE;
}

void PageGl::draw(Engine& engine, int width, int height) {
  if (restored_) {
    restored_ = false;
    lost_ = false;
    emscripten_webgl_make_context_current(context_);
    std::string error;
    if (rebuild(error))
      log_.info("the WebGL context is back: meshes and texts uploaded again");
    else
      log_.error("the WebGL context is back but cannot draw: " + error);
  }
  // The browser can lose the context before its event arrives, so the context is asked as well as
  // the flag.
  if (lost_ || !renderer_ || emscripten_is_webgl_context_lost(context_)) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  renderer_->draw(engine, width, height);
}

}  // namespace ot
