#include "platform/render/frame_renderer.h"

#include "platform/render/software_canvas_painter.h"

namespace ot {

std::unique_ptr<FrameRenderer> FrameRenderer::create(std::string& error) {
  std::unique_ptr<FontLibrary> fonts = FontLibrary::open(OT_FONT_DIR, error);
  if (!fonts) return nullptr;
  return std::unique_ptr<FrameRenderer>(new FrameRenderer(std::move(fonts)));
}

FrameRenderer::FrameRenderer(std::unique_ptr<FontLibrary> fonts)
    : fonts_(std::move(fonts)), text_(*fonts_), canvas_(text_) {}

void FrameRenderer::paintBars(PixelBuffer& target, const PixelRect& area, bool sceneDrawn) {
  Rasterizer raster(target);
  const PixelRect all = target.bounds();
  for (PixelRect bar : {PixelRect{0, 0, all.x1, area.y0}, PixelRect{0, area.y1, all.x1, all.y1},
                        PixelRect{0, area.y0, area.x0, area.y1}, PixelRect{area.x1, area.y0, all.x1, area.y1}}) {
    if (bar.empty()) continue;
    target.setClip(bar);
    raster.fill({0, 0, 0, 255});
  }
  if (sceneDrawn && scene_.paintsWholeView()) return;
  target.setClip(area);
  raster.fill({0, 0, 0, 255});
}

void FrameRenderer::draw(Engine& engine, PixelBuffer& target, FrameParts parts) {
  Letterbox box = Letterbox::fit(target.width(), target.height());
  PixelRect area = box.canvasArea().intersect(target.bounds());
  scene_.findCameras(engine);
  paintBars(target, area, parts.scene);
  if (parts.scene) scene_.drawCameras(engine, target, area);
  SoftwareCanvasPainter painter(target);
  if (parts.canvases) canvas_.drawCanvases(engine, painter, box);
  target.resetClip();
  text_.endFrame();
}

}  // namespace ot
