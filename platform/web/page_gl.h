#pragma once
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/render/gpu_renderer.h"

namespace ot {

// The page's WebGL 2 context on its <canvas>, and the GPU renderer that lives in it. The
// phone may take the context back at any time (webglcontextlost): drawing pauses while the
// game runs on, and when the context returns the renderer is built again, uploading its
// meshes and texts anew.
class PageGl {
 public:
  // Null with a reason when the browser has no WebGL 2 or a shader does not build.
  // `heldCanvas` tells whether the canvas got a WebGL 2 context all the same (a canvas keeps
  // its first kind of context, so software frames must then be shown through WebGL too).
  static std::unique_ptr<PageGl> open(Log& log, std::string& error, bool& heldCanvas);
  ~PageGl();
  PageGl(const PageGl&) = delete;
  PageGl& operator=(const PageGl&) = delete;

  // Draws the frame at the given size in pixels, unless the context is away.
  void draw(Engine& engine, int width, int height);
  // The context came back but the renderer could not be built in it: software must draw.
  bool broken() const { return !renderer_ && !lost_ && !restored_; }

 private:
  PageGl(Log& log, int context) : log_(log), context_(context) {}
  bool rebuild(std::string& error);
  static int onLost(int, const void*, void* self);
  static int onRestored(int, const void*, void* self);

  Log& log_;
  int context_;
  std::unique_ptr<GpuRenderer> renderer_;
  bool lost_ = false;
  bool restored_ = false;
};

}  // namespace ot
