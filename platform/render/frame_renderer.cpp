#include "platform/render/frame_renderer.h"

namespace ot {

std::unique_ptr<FrameRenderer> FrameRenderer::create(std::string& error) {
  std::unique_ptr<FontLibrary> fonts = FontLibrary::open(OT_FONT_DIR, error);
  if (!fonts) return nullptr;
  return std::unique_ptr<FrameRenderer>(new FrameRenderer(std::move(fonts)));
}

FrameRenderer::FrameRenderer(std::unique_ptr<FontLibrary> fonts)
    : fonts_(std::move(fonts)), text_(*fonts_), canvas_(text_) {}

void FrameRenderer::paintBackground(PixelBuffer& target) {
  if (scene_.paintsWholeView()) return;
  target.resetClip();
  Rasterizer(target).fill({0, 0, 0, 255});
}

void FrameRenderer::draw(Engine& engine, PixelBuffer& target) {
  CanvasLayout layout = CanvasLayout::of(engine.screen().resizedTo(target.width(), target.height()));
  scene_.findCameras(engine);
  paintBackground(target);
  scene_.drawCameras(engine, target, target.bounds());
  canvas_.drawCanvases(engine, target, layout);
  target.resetClip();
  text_.endFrame();
}

}  // namespace ot
