#include "platform/render/shape_painter.h"

#include <algorithm>
#include <cmath>

namespace ot {

void ShapePainter::fillRoundedRect(const UiRect& rect, float radius, Color color) {
  Rgba8 c = toRgba8(color);
  if (c.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  radius = std::min({radius, rect.w / 2, rect.h / 2});
  if (radius < 1) return raster_.fillRect(rect.x, rect.y, rect.w, rect.h, c);
  // Row by row: each row is one span, pulled in along the corner arcs.
  float top = rect.y, bottom = rect.y + rect.h;
  int first = static_cast<int>(std::ceil(top - 0.5f)), last = static_cast<int>(std::ceil(bottom - 0.5f));
  for (int y = first; y < last; ++y) {
    float centre = static_cast<float>(y) + 0.5f;
    float into = std::max({top + radius - centre, centre - (bottom - radius), 0.0f});
    float inset = radius - std::sqrt(std::max(0.0f, radius * radius - into * into));
    raster_.fillSpanRow(y, rect.x + inset, rect.x + rect.w - inset, c);
  }
}

}  // namespace ot
