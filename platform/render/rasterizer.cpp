#include "platform/render/rasterizer.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace ot {

namespace {

uint32_t pack(Rgba8 c) { return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

// Mixes a colour over a pixel by alpha 0..255, two channels at a time.
uint32_t blend(uint32_t dst, uint32_t src, uint32_t alpha) {
  uint32_t a = alpha + (alpha >> 7);
  uint32_t rb = (((src & 0xFF00FFu) * a + (dst & 0xFF00FFu) * (256 - a)) >> 8) & 0xFF00FFu;
  uint32_t g = (((src & 0x00FF00u) * a + (dst & 0x00FF00u) * (256 - a)) >> 8) & 0x00FF00u;
  return 0xFF000000u | rb | g;
}

#if defined(__GNUC__)
// Sixteen 16-bit lanes: the four channels of four pixels.
using ChannelLanes = uint16_t __attribute__((vector_size(32)));
using ByteLanes = uint8_t __attribute__((vector_size(16)));

// Each channel of blend() is (src * a + dst * (256 - a)) >> 8, which never needs more than
// 16 bits, so four pixels go at once in lanes that GCC and Clang vectorise on any target.
int blendFourAtATime(uint32_t* pixels, int count, uint32_t src, uint32_t alpha) {
  uint32_t a = alpha + (alpha >> 7);
  const uint32_t opaque = 0xFF000000u;
  uint8_t srcBytes[4], opaqueBytes[4];
  std::memcpy(srcBytes, &src, 4);
  std::memcpy(opaqueBytes, &opaque, 4);
  ChannelLanes keep, add;
  for (int i = 0; i < 16; ++i) {
    // The alpha byte comes out 255 whatever was there, as in blend().
    bool alphaByte = opaqueBytes[i % 4] != 0;
    keep[i] = static_cast<uint16_t>(alphaByte ? 0 : 256 - a);
    add[i] = static_cast<uint16_t>(alphaByte ? 0xFF00 : srcBytes[i % 4] * a);
  }
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    ByteLanes dst;
    std::memcpy(&dst, pixels + x, sizeof dst);
    ChannelLanes mixed = (__builtin_convertvector(dst, ChannelLanes) * keep + add) >> 8;
    ByteLanes out = __builtin_convertvector(mixed, ByteLanes);
    std::memcpy(pixels + x, &out, sizeof out);
  }
  return x;
}
#else
int blendFourAtATime(uint32_t*, int, uint32_t, uint32_t) { return 0; }
#endif

// A run of pixels mixed with one colour.
void blendRun(uint32_t* pixels, int count, uint32_t src, uint32_t alpha) {
  for (int x = blendFourAtATime(pixels, count, src, alpha); x < count; ++x) pixels[x] = blend(pixels[x], src, alpha);
}

// The first pixel whose centre lies at or after the coordinate.
int firstCovered(float coordinate) { return static_cast<int>(std::ceil(coordinate - 0.5f)); }

}  // namespace

Rgba8 toRgba8(Color c) {
  // Clamped to 0..255, where adding a half and truncating rounds exactly.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  auto byte = [](float v) { return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void Rasterizer::span(uint32_t* row, int x0, int x1, Rgba8 color) {
  if (x1 <= x0 || color.a == 0) return;
  uint32_t packed = pack(color);
  if (color.a == 255) {
    std::fill(row + x0, row + x1, packed);
    return;
  }
  blendRun(row + x0, x1 - x0, packed, color.a);
}

void Rasterizer::fill(Rgba8 color) {
  const PixelRect& c = target_.clip();
  for (int y = c.y0; y < c.y1; ++y) span(target_.row(y), c.x0, c.x1, color);
}

void Rasterizer::fillRect(float x, float y, float w, float h, Rgba8 color) {
  const PixelRect& c = target_.clip();
  int y0 = std::max(firstCovered(y), c.y0), y1 = std::min(firstCovered(y + h), c.y1);
  int x0 = std::max(firstCovered(x), c.x0), x1 = std::min(firstCovered(x + w), c.x1);
  for (int row = y0; row < y1; ++row) span(target_.row(row), x0, x1, color);
}

void Rasterizer::fillSpanRow(int y, float left, float right, Rgba8 color) {
  const PixelRect& c = target_.clip();
  if (y < c.y0 || y >= c.y1) return;
  span(target_.row(y), std::max(firstCovered(left), c.x0), std::min(firstCovered(right), c.x1), color);
}

void Rasterizer::fillPolygon(const Vec2* corners, int count, Rgba8 color) {
  if (count < 3 || color.a == 0) return;
  walkPolygon(corners, count, [&](int y, int x0, int x1) { span(target_.row(y), x0, x1, color); });
}

void Rasterizer::coverPolygon(const Vec2* corners, int count, RowSpans& covered) {
  if (count < 3) return;
  walkPolygon(corners, count, [&](int y, int x0, int x1) { covered.add(y, x0, x1); });
}

void Rasterizer::fillUncovered(const RowSpans& covered, Rgba8 color) {
  const PixelRect& c = target_.clip();
  for (int y = c.y0; y < c.y1; ++y) {
    uint32_t* row = target_.row(y);
    covered.forEachGap(y, c.x0, c.x1, [&](int x0, int x1) { span(row, x0, x1, color); });
  }
}

// Each edge's slope is worked out once, and a row only finds where it is crossed.
template <class Sink>
void Rasterizer::walkPolygon(const Vec2* corners, int count, Sink sink) {
  Edge kept[kMostKeptEdges];
  std::vector<Edge> more;
  Edge* edges = kept;
  if (count > kMostKeptEdges) {
    more.resize(static_cast<size_t>(count));
    edges = more.data();
  }
  int edgeCount = 0;
  float top = corners[0].y, bottom = corners[0].y;
  for (int i = 0; i < count; ++i) {
    const Vec2& a = corners[i];
    const Vec2& b = corners[(i + 1) % count];
    top = std::min(top, a.y);
    bottom = std::max(bottom, a.y);
    if (a.y == b.y) continue;
    const Vec2& upper = a.y < b.y ? a : b;
    const Vec2& lower = a.y < b.y ? b : a;
    edges[edgeCount++] = {upper.y, lower.y, upper.x, (lower.x - upper.x) / (lower.y - upper.y)};
  }
  const PixelRect& c = target_.clip();
  walkEdges(edges, edgeCount, std::max(firstCovered(top), c.y0), std::min(firstCovered(bottom), c.y1), sink);
}

// Rows go in bands over which the same edges cross the row centres: those edges are moved
// to the front, and a row looks at them only.
template <class Sink>
void Rasterizer::walkEdges(Edge* edges, int count, int y0, int y1, Sink& sink) {
  const PixelRect& c = target_.clip();
  auto centreOf = [](int y) { return static_cast<float>(y) + 0.5f; };
  int y = y0;
  while (y < y1) {
    float centre = centreOf(y), until = std::numeric_limits<float>::infinity();
    int crossing = 0;
    for (int i = 0; i < count; ++i) {
      if (centre < edges[i].top || centre >= edges[i].bottom) {
        if (centre < edges[i].top) until = std::min(until, edges[i].top);
        continue;
      }
      until = std::min(until, edges[i].bottom);
      std::swap(edges[i], edges[crossing++]);
    }
    do {
      float rowCentre = centreOf(y);
      float left = 1e30f, right = -1e30f;
      for (int i = 0; i < crossing; ++i) {
        float x = edges[i].x + (rowCentre - edges[i].top) * edges[i].slope;
        left = std::min(left, x);
        right = std::max(right, x);
      }
      if (right >= left) sink(y, std::max(firstCovered(left), c.x0), std::min(firstCovered(right), c.x1));
      ++y;
    } while (y < y1 && centreOf(y) < until);
  }
}

void Rasterizer::drawMask(const uint8_t* mask, int width, int height, int x, int y, Rgba8 color, const MaskRow* rows) {
  PixelRect area = PixelRect{x, y, x + width, y + height}.intersect(target_.clip());
  uint32_t packed = pack(color);
  for (int py = area.y0; py < area.y1; ++py) {
    uint32_t* row = target_.row(py);
    const uint8_t* coverage = mask + static_cast<size_t>(py - y) * static_cast<size_t>(width);
    int x0 = area.x0, x1 = area.x1;
    if (rows) {
      x0 = std::max(x0, x + rows[py - y].first);
      x1 = std::min(x1, x + rows[py - y].last);
    }
    // No branches, so the loop vectorises: blending by 0 keeps the pixel, by 255 replaces it.
    for (int px = x0; px < x1; ++px) row[px] = blend(row[px], packed, coverage[px - x] * uint32_t{color.a} / 255);
  }
}

void Rasterizer::drawImage(const uint8_t* rgba, int width, int height, float x, float y, float w, float h, Rgba8 tint) {
  if (width <= 0 || height <= 0 || w <= 0 || h <= 0) return;
  const PixelRect& c = target_.clip();
  int y0 = std::max(firstCovered(y), c.y0), y1 = std::min(firstCovered(y + h), c.y1);
  int x0 = std::max(firstCovered(x), c.x0), x1 = std::min(firstCovered(x + w), c.x1);
  for (int py = y0; py < y1; ++py) {
    int sy = std::clamp(static_cast<int>((static_cast<float>(py) + 0.5f - y) * height / h), 0, height - 1);
    uint32_t* row = target_.row(py);
    for (int px = x0; px < x1; ++px) {
      int sx = std::clamp(static_cast<int>((static_cast<float>(px) + 0.5f - x) * width / w), 0, width - 1);
      const uint8_t* s = rgba + (static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)) * 4;
      Rgba8 texel{static_cast<uint8_t>(s[0] * tint.r / 255), static_cast<uint8_t>(s[1] * tint.g / 255),
                  static_cast<uint8_t>(s[2] * tint.b / 255), static_cast<uint8_t>(s[3] * tint.a / 255)};
      if (texel.a > 0) row[px] = texel.a == 255 ? pack(texel) : blend(row[px], pack(texel), texel.a);
    }
  }
}

}  // namespace ot
