/*
 * Turns shapes into calls on the canvas painter. An upright rounded rectangle is passed on as it
 * is, while a posed one is first approximated by a polygon and then mapped point by point in
 * fillOutline(). Transparent colours and empty rectangles are dropped before the painter is
 * reached.
 */
#include "platform/render/shape_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ot {

namespace {
constexpr int kKeptOutline = 32;
}  // namespace

void ShapePainter::fillRoundedRect(const UiRect& rect, float radius, Color color) {
  Rgba8 c = toRgba8(color);
  if (c.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  painter_.fillRoundedRect(rect, std::min({radius, rect.w / 2, rect.h / 2}), c);
}

void ShapePainter::fillRoundedRect(const UiRect& rect, float radius, Color color, const CanvasPose& pose) {
  if (rect.w <= 0 || rect.h <= 0) return;
  // Limiting the radius to half of each side keeps the corner centres from crossing: a 40 by 10
  // rectangle with radius 8 gets 5.
  radius = std::max(0.0f, std::min({radius, rect.w / 2, rect.h / 2}));
  constexpr int kArcSteps = 6;
  constexpr float kQuarter = 1.57079633f;
  // Corner centres clockwise from the top right, each arc swept from its start angle.
  const std::array<Vec2, 4> centres{{{rect.x + rect.w - radius, rect.y + radius},
                                     {rect.x + rect.w - radius, rect.y + rect.h - radius},
                                     {rect.x + radius, rect.y + rect.h - radius},
                                     {rect.x + radius, rect.y + radius}}};
  // Four corners of 7 points make 28, which fits within kKeptOutline, so fillOutline() needs no
  // heap for it.
  std::array<Vec2, size_t{4} * (kArcSteps + 1)> outline;
  int count = 0;
  for (int corner = 0; corner < 4; ++corner)
    for (int step = 0; step <= kArcSteps; ++step) {
      // Corner 0 sweeps from -90 to 0 degrees, which with y growing downwards runs from the top
      // edge to the right edge.
      float angle = kQuarter * (static_cast<float>(corner) - 1 + static_cast<float>(step) / kArcSteps);
      outline[static_cast<size_t>(count++)] = {centres[static_cast<size_t>(corner)].x + radius * std::cos(angle),
                                               centres[static_cast<size_t>(corner)].y + radius * std::sin(angle)};
    }
  fillOutline(outline.data(), count, color, pose);
}

void ShapePainter::fillOutline(const Vec2* points, int count, Color color, const CanvasPose& pose) {
  Rgba8 c = toRgba8(color);
  if (c.a == 0 || count < 3) return;
  // Outlines of the game's shapes fit on the stack; longer ones are still drawn.
  std::array<Vec2, kKeptOutline> kept;
  std::vector<Vec2> more;
  Vec2* corners = kept.data();
  if (count > kKeptOutline) {
    more.resize(static_cast<size_t>(count));
    corners = more.data();
  }
  for (int i = 0; i < count; ++i) corners[i] = pose.apply(points[i]);
  painter_.fillPolygon(corners, count, c);
}

}  // namespace ot
