#include "platform/render/frame_renderer.h"

#include <algorithm>

namespace ot {

std::unique_ptr<FrameRenderer> FrameRenderer::create(std::string& error) {
  std::unique_ptr<FontLibrary> fonts = FontLibrary::open(OT_FONT_DIR, error);
  if (!fonts) return nullptr;
  return std::unique_ptr<FrameRenderer>(new FrameRenderer(std::move(fonts)));
}

FrameRenderer::FrameRenderer(std::unique_ptr<FontLibrary> fonts)
    : fonts_(std::move(fonts)), text_(*fonts_), canvas_(text_) {}

Screen FrameRenderer::screenFor(const Screen& screen, const PixelBuffer& target) {
  if (target.width() == screen.width && target.height() == screen.height) return screen;
  float sx = static_cast<float>(target.width()) / static_cast<float>(std::max(screen.width, 1));
  float sy = static_cast<float>(target.height()) / static_cast<float>(std::max(screen.height, 1));
  const ScreenInsets& in = screen.safeArea;
  return {target.width(), target.height(), {in.left * sx, in.top * sy, in.right * sx, in.bottom * sy}};
}

void FrameRenderer::paintBackground(PixelBuffer& target) {
  if (scene_.paintsWholeView()) return;
  target.resetClip();
  Rasterizer(target).fill({0, 0, 0, 255});
}

void FrameRenderer::draw(Engine& engine, PixelBuffer& target) {
  CanvasLayout layout = CanvasLayout::of(screenFor(engine.screen(), target));
  scene_.findCameras(engine);
  paintBackground(target);
  scene_.drawCameras(engine, target, target.bounds());
  canvas_.drawCanvases(engine, target, layout);
  target.resetClip();
  text_.endFrame();
}

}  // namespace ot
