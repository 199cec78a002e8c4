#pragma once
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/font_library.h"
#include "platform/render/pixel_buffer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/text_cache.h"

namespace ot {

// What of a frame to draw: both by default; one alone lets tests hold the 3D views and the
// canvases of two renderers against each other separately.
struct FrameParts {
  bool scene = true;
  bool canvases = true;
};

// Draws a whole frame of the game into a pixel buffer of any size: the cameras' 3D view
// over the whole of it, then the canvases on top, laid out for its shape. The window shows
// the buffer; screenshots save it.
class FrameRenderer {
 public:
  // Null with a reason when the fonts cannot be opened.
  static std::unique_ptr<FrameRenderer> create(std::string& error);

  void draw(Engine& engine, PixelBuffer& target, FrameParts parts = {});

  const SceneRenderer& scene() const { return scene_; }
  const TextCache& text() const { return text_; }
  // The fonts the frame's text is drawn with, for measuring it.
  FontLibrary& fonts() { return *fonts_; }

 private:
  explicit FrameRenderer(std::unique_ptr<FontLibrary> fonts);
  // Black where no camera paints a sky (or no scene is drawn).
  void paintBackground(PixelBuffer& target, bool sceneDrawn);

  std::unique_ptr<FontLibrary> fonts_;
  SceneRenderer scene_;
  TextCache text_;
  CanvasRenderer canvas_;
};

}  // namespace ot
