#pragma once
#include <cstdint>

#include "platform/engine/math.h"
#include "platform/render/pixel_buffer.h"
#include "platform/render/polygon.h"
#include "platform/render/row_spans.h"

namespace ot {

// 8-bit colour channels of one corner or fill.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba8&) const = default;
};
Rgba8 toRgba8(Color c);

// The columns first <= x < last of a mask row that have any coverage.
struct MaskRow {
  int first = 0, last = 0;
};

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
  // Adds the spans fillPolygon would paint, without painting them.
  void coverPolygon(const Vec2* corners, int count, RowSpans& covered);
  // The clip area, except the covered spans.
  void fillUncovered(const RowSpans& covered, Rgba8 color);
  // An 8-bit coverage mask drawn in one colour, its top left at (x, y). With `rows`, each
  // row touches only its covered columns (every pixel already has alpha 255, so blending
  // by 0 elsewhere would change nothing).
  void drawMask(const uint8_t* mask, int width, int height, int x, int y, Rgba8 color, const MaskRow* rows = nullptr);
  // RGBA bytes scaled into the rectangle (nearest pixel), tinted.
  void drawImage(const uint8_t* rgba, int width, int height, float x, float y, float w, float h, Rgba8 tint);

 private:
  void span(uint32_t* row, int x0, int x1, Rgba8 color);
  struct Edge {
    float top, bottom, x, slope;  // x at top; the edge covers top <= y < bottom
  };
  // Hands sink(y, x0, x1) each row's span of the polygon, inside the clip.
  template <class Sink>
  void walkPolygon(const Vec2* corners, int count, Sink sink);
  template <class Sink>
  void walkEdges(Edge* edges, int count, int y0, int y1, Sink& sink);

  // Polygons up to this many corners keep their edges on the stack.
  static constexpr int kMostKeptEdges = 32;
  PixelBuffer& target_;
};

}  // namespace ot
