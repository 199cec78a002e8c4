#pragma once
#include <cstdint>

#include "platform/engine/math.h"
#include "platform/render/pixel_buffer.h"
#include "platform/render/polygon.h"

namespace ot {

// 8-bit colour channels of one corner or fill.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba8&) const = default;
};
Rgba8 toRgba8(Color c);

// Software painting into a pixel buffer, inside its clip rectangle: rectangles, convex
// one-colour polygons, alpha masks (text) and RGBA images. Pixels are covered
// when their centres are, so faces that share an edge leave no gap and no overlap.
class Rasterizer {
 public:
  explicit Rasterizer(PixelBuffer& target) : target_(target) {}

  void fill(Rgba8 color);  // the clip area
  void fillRect(float x, float y, float w, float h, Rgba8 color);
  void fillSpanRow(int y, float left, float right, Rgba8 color);
  void fillPolygon(const Vec2* corners, int count, Rgba8 color);
  // An 8-bit coverage mask drawn in one colour, its top left at (x, y).
  void drawMask(const uint8_t* mask, int width, int height, int x, int y, Rgba8 color);
  // RGBA bytes scaled into the rectangle (nearest pixel), tinted.
  void drawImage(const uint8_t* rgba, int width, int height, float x, float y, float w, float h, Rgba8 tint);

 private:
  void span(uint32_t* row, int x0, int x1, Rgba8 color);
  struct Edge {
    float top, bottom, x, slope;  // x at top; the edge covers top <= y < bottom
  };
  void fillEdges(Edge* edges, int count, int y0, int y1, Rgba8 color);

  // Polygons up to this many corners keep their edges on the stack.
  static constexpr int kMostKeptEdges = 32;
  PixelBuffer& target_;
};

}  // namespace ot
