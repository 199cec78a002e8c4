/*
 * Implements the canvas painter on the CPU, writing through a rasterizer into the target pixel
 * buffer. Upright shapes, text and images take direct raster calls. Turned text and images share
 * drawTurned(), which visits the output pixels and asks a small sampling function for the colour
 * of each.
 */
#include "platform/render/software_canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/covered_pixels.h"

namespace ot {

void SoftwareCanvasPainter::fillRoundedRect(const UiRect& rect, float radius, Rgba8 color) {
  if (color.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  radius = std::min({radius, rect.w / 2, rect.h / 2});
  // A radius below one pixel, negative ones included, is drawn as a plain rectangle and never
  // reaches the arc arithmetic.
  if (radius < 1) return raster_.fillRect(rect.x, rect.y, rect.w, rect.h, color);
  // Row by row: each row is one span, pulled in along the corner arcs.
  float top = rect.y, bottom = rect.y + rect.h;
  // A row is filled when its centre lies from top up to but not including bottom: 10.5 to 12.5
  // gives rows 10 and 11.
  int first = static_cast<int>(std::ceil(top - 0.5f)), last = static_cast<int>(std::ceil(bottom - 0.5f));
  for (int y = first; y < last; ++y) {
    float centre = static_cast<float>(y) + 0.5f;
    // This is the distance of the row centre into a corner band, 0 between the bands. With radius
    // 10 and a distance of 6, the half chord is 8, so each end is pulled in by 2.
    float into = std::max({top + radius - centre, centre - (bottom - radius), 0.0f});
    float inset = radius - std::sqrt(std::max(0.0f, radius * radius - into * into));
    raster_.fillSpanRow(y, rect.x + inset, rect.x + rect.w - inset, color);
  }
}

// Walks the output pixels the turned rectangle covers and paints what `sample` gives for
// the point of the unturned rectangle each one shows (u, v in 0..1).
template <class Sample>
void SoftwareCanvasPainter::drawTurned(const UiRect& rect, const CanvasPose& pose, Sample sample) {
  // This also guards the divisions by rect.w and rect.h below.
  if (rect.w <= 0 || rect.h <= 0) return;
  const Vec2 corners[4] = {pose.apply({rect.x, rect.y}), pose.apply({rect.x + rect.w, rect.y}),
                           pose.apply({rect.x + rect.w, rect.y + rect.h}), pose.apply({rect.x, rect.y + rect.h})};
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const Vec2& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // The box around the turned corners is cut to the clip first, so the loops spend no time on
  // pixels outside it.
  PixelRect area = coveredPixels({left, top, right - left, bottom - top}).intersect(target_.clip());
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x) {
      // Mapping back from each output pixel centre visits every pixel at most once and leaves no
      // holes in the turned picture.
      Vec2 at = pose.unapply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      float u = (at.x - rect.x) / rect.w, v = (at.y - rect.y) / rect.h;
      if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
      Rgba8 color = sample(u, v);
      if (color.a > 0) raster_.fillSpanRow(y, static_cast<float>(x), static_cast<float>(x + 1), color);
    }
}

void SoftwareCanvasPainter::drawText(const TextCache::Rendered& text, Vec2 topLeft, Rgba8 color,
                                     const CanvasPose& pose) {
  // Upright text is placed at whole pixels, with the fraction of topLeft cut off.
  if (!pose.turned)
    return raster_.drawMask(text.mask, text.width, text.height, static_cast<int>(topLeft.x),
                            static_cast<int>(topLeft.y), color, text.rows);
  UiRect rect{topLeft.x, topLeft.y, static_cast<float>(text.width), static_cast<float>(text.height)};
  drawTurned(rect, pose, [&](float u, float v) {
    int mx = std::min(static_cast<int>(u * static_cast<float>(text.width)), text.width - 1);
    int my = std::min(static_cast<int>(v * static_cast<float>(text.height)), text.height - 1);
    Rgba8 covered = color;
    // Coverage scales the colour's alpha: 128 with alpha 200 gives 25600 / 255, which is 100.
    covered.a = static_cast<uint8_t>(
        text.mask[static_cast<size_t>(my) * static_cast<size_t>(text.width) + static_cast<size_t>(mx)] *
        uint32_t{color.a} / 255);
    return covered;
  });
}

void SoftwareCanvasPainter::drawImage(const Texture& texture, const UiRect& rect, Rgba8 tint, const CanvasPose& pose) {
  if (!pose.turned)
    return raster_.drawImage(texture.rgba.data(), texture.width, texture.height, rect.x, rect.y, rect.w, rect.h, tint);
  drawTurned(rect, pose, [&](float u, float v) {
    int tx = std::min(static_cast<int>(u * static_cast<float>(texture.width)), texture.width - 1);
    int ty = std::min(static_cast<int>(v * static_cast<float>(texture.height)), texture.height - 1);
    // Texels are four bytes in row order, and the nearest one is taken without blending.
    const unsigned char* s =
        texture.rgba.data() +
        (static_cast<size_t>(ty) * static_cast<size_t>(texture.width) + static_cast<size_t>(tx)) * 4;
    return Rgba8{static_cast<uint8_t>(s[0] * tint.r / 255), static_cast<uint8_t>(s[1] * tint.g / 255),
                 static_cast<uint8_t>(s[2] * tint.b / 255), static_cast<uint8_t>(s[3] * tint.a / 255)};
  });
}

}  // namespace ot
