#pragma once
#include "platform/engine/raw_image.h"
#include "platform/engine/widget.h"
#include "platform/render/canvas_pose.h"
#include "platform/render/pixel_buffer.h"
#include "platform/render/rasterizer.h"
#include "platform/render/text_cache.h"

namespace ot {

// What the canvases are painted with, in output pixels inside a clip rectangle. The
// software painter fills a pixel buffer; the GPU painter batches the same shapes into
// triangles, so both renderers lay the widgets out with one piece of code.
class CanvasPainter {
 public:
  virtual ~CanvasPainter() = default;

  virtual void setClip(const PixelRect& clip) = 0;
  virtual PixelRect clip() const = 0;
  virtual void fillRect(const UiRect& rect, Rgba8 color) = 0;
  // radius is at most half the shorter side; a full radius gives a pill or a circle.
  virtual void fillRoundedRect(const UiRect& rect, float radius, Rgba8 color) = 0;
  // A convex polygon of one colour.
  virtual void fillPolygon(const Vec2* corners, int count, Rgba8 color) = 0;
  // Rendered text in one colour, its top left at a whole pixel, turned by the pose when
  // the pose is turned.
  virtual void drawText(const TextCache::Rendered& text, Vec2 topLeft, Rgba8 color, const CanvasPose& pose) = 0;
  // A texture scaled into the rectangle (nearest pixel), tinted, turned by the pose.
  virtual void drawImage(const Texture& texture, const UiRect& rect, Rgba8 tint, const CanvasPose& pose) = 0;
  // True when the painter holds a picture of its own for the texture (a camera's view drawn
  // on the GPU this frame), so the texture's pixels are not needed.
  virtual bool holdsPictureOf(const Texture& /*texture*/) const { return false; }
};

}  // namespace ot
