/*
 * Builds a frame from the back forwards: black where needed, then the cameras' views, then the
 * canvases. The cameras are found before the background is painted, because that step asks the
 * scene renderer whether it covers everything.
 */
#include "platform/render/frame_renderer.h"

#include "platform/render/software_canvas_painter.h"

namespace ot {

std::unique_ptr<FrameRenderer> FrameRenderer::create(std::string& error) {
  std::unique_ptr<FontLibrary> fonts = FontLibrary::open(OT_FONT_DIR, error);
  if (!fonts) return nullptr;
  return std::unique_ptr<FrameRenderer>(new FrameRenderer(std::move(fonts)));
}

// Members are built in the order the class declares them, so the fonts exist before the text
// cache, and the cache before the canvas renderer that refers to it.
FrameRenderer::FrameRenderer(std::unique_ptr<FontLibrary> fonts)
    : fonts_(std::move(fonts)), text_(*fonts_), canvas_(text_) {}

void FrameRenderer::paintBackground(PixelBuffer& target, bool sceneDrawn) {
  if (sceneDrawn && scene_.paintsWholeView()) return;
  target.resetClip();
  Rasterizer(target).fill({0, 0, 0, 255});
}

void FrameRenderer::draw(Engine& engine, PixelBuffer& target, FrameParts parts) {
  CanvasLayout layout = CanvasLayout::of(engine.screen().resizedTo(target.width(), target.height()));
  scene_.findCameras(engine);
  paintBackground(target, parts.scene);
  if (parts.scene) scene_.drawCameras(engine, target, target.bounds());
  SoftwareCanvasPainter painter(target);
  if (parts.canvases) canvas_.drawCanvases(engine, painter, layout);
  target.resetClip();
  text_.endFrame();
}

}  // namespace ot
