#pragma once
#include "platform/render/canvas_painter.h"
#include "platform/render/pixel_buffer.h"
#include "platform/render/rasterizer.h"

namespace ot {

// Paints the canvases into a pixel buffer: the reference picture.
class SoftwareCanvasPainter : public CanvasPainter {
 public:
  explicit SoftwareCanvasPainter(PixelBuffer& target) : target_(target), raster_(target) {}

  void setClip(const PixelRect& clip) override { target_.setClip(clip); }
  PixelRect clip() const override { return target_.clip(); }
  void fillRect(const UiRect& rect, Rgba8 color) override { raster_.fillRect(rect.x, rect.y, rect.w, rect.h, color); }
  void fillRoundedRect(const UiRect& rect, float radius, Rgba8 color) override;
  void fillPolygon(const Vec2* corners, int count, Rgba8 color) override { raster_.fillPolygon(corners, count, color); }
  void drawText(const TextCache::Rendered& text, Vec2 topLeft, Rgba8 color, const CanvasPose& pose) override;
  void drawImage(const Texture& texture, const UiRect& rect, Rgba8 tint, const CanvasPose& pose) override;

 private:
  // Turned drawing: each output pixel looks up the unturned picture it shows.
  template <class Sample>
  void drawTurned(const UiRect& rect, const CanvasPose& pose, Sample sample);

  PixelBuffer& target_;
  Rasterizer raster_;
};

}  // namespace ot
