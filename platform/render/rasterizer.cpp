#include "platform/render/rasterizer.h"

#include <cmath>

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
  for (int x = x0; x < x1; ++x) row[x] = blend(row[x], packed, color.a);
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

void Rasterizer::fillPolygon(const ShadedCorner* corners, int count) {
  if (count < 3) return;
  float top = corners[0].y, bottom = corners[0].y;
  bool uniform = true;
  for (int i = 1; i < count; ++i) {
    top = std::min(top, corners[i].y);
    bottom = std::max(bottom, corners[i].y);
    uniform = uniform && corners[i].color == corners[0].color;
  }
  const PixelRect& c = target_.clip();
  int y0 = std::max(firstCovered(top), c.y0), y1 = std::min(firstCovered(bottom), c.y1);
  if (uniform && count <= kMostUniformCorners) {
    fillUniform(corners, count, y0, y1);
    return;
  }
  for (int y = y0; y < y1; ++y) {
    float centre = static_cast<float>(y) + 0.5f;
    float left = 1e30f, right = -1e30f;
    float leftColor[4] = {}, rightColor[4] = {};
    for (int i = 0; i < count; ++i) {
      const ShadedCorner& a = corners[i];
      const ShadedCorner& b = corners[(i + 1) % count];
      if ((a.y <= centre) == (b.y <= centre)) continue;
      float t = (centre - a.y) / (b.y - a.y);
      float x = a.x + t * (b.x - a.x);
      float mixed[4] = {a.color.r + t * (b.color.r - a.color.r), a.color.g + t * (b.color.g - a.color.g),
                        a.color.b + t * (b.color.b - a.color.b), a.color.a + t * (b.color.a - a.color.a)};
      if (x < left) {
        left = x;
        std::copy(mixed, mixed + 4, leftColor);
      }
      if (x > right) {
        right = x;
        std::copy(mixed, mixed + 4, rightColor);
      }
    }
    if (right < left) continue;
    int x0 = std::max(firstCovered(left), c.x0), x1 = std::min(firstCovered(right), c.x1);
    if (uniform)
      span(target_.row(y), x0, x1, corners[0].color);
    else
      shadedSpan(target_.row(y), x0, x1, left, right, leftColor, rightColor);
  }
}

// One colour: each edge's slope is worked out once, and a row only finds where it is crossed.
void Rasterizer::fillUniform(const ShadedCorner* corners, int count, int y0, int y1) {
  struct Edge {
    float top, bottom, x, slope;  // x at top; the edge covers top <= y < bottom
  };
  Edge edges[kMostUniformCorners];
  int edgeCount = 0;
  for (int i = 0; i < count; ++i) {
    const ShadedCorner& a = corners[i];
    const ShadedCorner& b = corners[(i + 1) % count];
    if (a.y == b.y) continue;
    const ShadedCorner& upper = a.y < b.y ? a : b;
    const ShadedCorner& lower = a.y < b.y ? b : a;
    edges[edgeCount++] = {upper.y, lower.y, upper.x, (lower.x - upper.x) / (lower.y - upper.y)};
  }
  const PixelRect& c = target_.clip();
  for (int y = y0; y < y1; ++y) {
    float centre = static_cast<float>(y) + 0.5f;
    float left = 1e30f, right = -1e30f;
    for (int i = 0; i < edgeCount; ++i) {
      const Edge& e = edges[i];
      if (centre < e.top || centre >= e.bottom) continue;
      float x = e.x + (centre - e.top) * e.slope;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (right < left) continue;
    span(target_.row(y), std::max(firstCovered(left), c.x0), std::min(firstCovered(right), c.x1), corners[0].color);
  }
}

void Rasterizer::shadedSpan(uint32_t* row, int x0, int x1, float left, float right, const float* from, const float* to) {
  if (x1 <= x0) return;
  // Channels step in 16.16 fixed point across the span.
  float width = right - left;
  float t0 = width > 0 ? (static_cast<float>(x0) + 0.5f - left) / width : 0;
  int32_t value[4], step[4];
  for (int k = 0; k < 4; ++k) {
    float slope = width > 0 ? (to[k] - from[k]) / width : 0;
    value[k] = static_cast<int32_t>(std::clamp(from[k] + (to[k] - from[k]) * t0, 0.0f, 255.0f) * 65536.0f);
    step[k] = static_cast<int32_t>(slope * 65536.0f);
  }
  for (int x = x0; x < x1; ++x) {
    auto at = [&](int k) { return static_cast<uint32_t>(std::clamp(value[k] >> 16, 0, 255)); };
    uint32_t packed = 0xFF000000u | (at(0) << 16) | (at(1) << 8) | at(2);
    uint32_t alpha = at(3);
    row[x] = alpha == 255 ? packed : blend(row[x], packed, alpha);
    for (int k = 0; k < 4; ++k) value[k] += step[k];
  }
}

void Rasterizer::drawMask(const uint8_t* mask, int width, int height, int x, int y, Rgba8 color) {
  PixelRect area = PixelRect{x, y, x + width, y + height}.intersect(target_.clip());
  uint32_t packed = pack(color);
  for (int py = area.y0; py < area.y1; ++py) {
    uint32_t* row = target_.row(py);
    const uint8_t* coverage = mask + static_cast<size_t>(py - y) * static_cast<size_t>(width);
    for (int px = area.x0; px < area.x1; ++px)
      if (uint32_t a = coverage[px - x] * uint32_t{color.a} / 255; a > 0)
        row[px] = a == 255 ? packed : blend(row[px], packed, a);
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
