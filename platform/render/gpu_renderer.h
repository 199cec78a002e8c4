#pragma once
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/font_library.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/gl_api.h"
#include "platform/render/gpu_canvas_painter.h"
#include "platform/render/gpu_render_targets.h"
#include "platform/render/gpu_scene_pass.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/text_cache.h"

namespace ot {

// Draws a whole frame of the game with OpenGL ES 3.0 (WebGL 2 in the page) into the
// current framebuffer: the same cameras and canvases as the software renderer, laid
// out by the same code, lit and anti-aliased. Needs a current GL context for its whole life.
class GpuRenderer {
 public:
  // Null with a reason when the fonts cannot be opened or a shader does not build.
  static std::unique_ptr<GpuRenderer> create(std::string& error);
  ~GpuRenderer();
  GpuRenderer(const GpuRenderer&) = delete;
  GpuRenderer& operator=(const GpuRenderer&) = delete;

  // Into the framebuffer bound now, of the given size in pixels.
  void draw(Engine& engine, int width, int height, FrameParts parts = {});
  // Draws the frame into a picture of the target's size (4x multisampled where the GPU
  // can) and reads it back.
  void capture(Engine& engine, OffscreenTarget& target, FrameParts parts = {});
  // Draw calls of the last frame: instanced meshes per pass, canvas batches.
  int lastDrawCalls() const { return lastDrawCalls_; }

 private:
  explicit GpuRenderer(std::unique_ptr<FontLibrary> fonts);
  bool open(std::string& error);
  void prepareCapture(int width, int height);
  void releaseCapture();
  // Each camera that targets a texture, into its own picture; returns the draw calls.
  int drawIntoTextures(Engine& engine);

  std::unique_ptr<FontLibrary> fonts_;
  TextCache text_;
  CanvasRenderer canvas_;
  GpuScenePass scene_;
  GpuRenderTargets targets_;
  GpuCanvasPainter painter_;
  int lastDrawCalls_ = 0;
  // The offscreen picture: a multisampled one drawn into, resolved into a plain one.
  GLuint drawn_ = 0, drawnColor_ = 0, drawnDepth_ = 0, resolved_ = 0, resolvedColor_ = 0;
  int captureWidth_ = 0, captureHeight_ = 0;
};

}  // namespace ot
