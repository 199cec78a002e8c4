#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/render/offscreen_target.h"

namespace ot::test {

// The rectangle of the picture from (x, y), of the part's size, copied into the part.
inline const OffscreenTarget& cropInto(const OffscreenTarget& picture, int x, int y, OffscreenTarget& part) {
  for (int row = 0; row < part.height(); ++row)
    std::copy_n(picture.pixels().row(y + row) + x, part.width(), part.pixels().row(row));
  return part;
}

// The share of pixels whose channels all lie within `tolerance` (0..255) of the other
// picture's.
inline double shareAlike(const OffscreenTarget& a, const OffscreenTarget& b, int tolerance) {
  long alike = 0, all = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uint32_t* ra = a.pixels().row(y);
    const uint32_t* rb = b.pixels().row(y);
    for (int x = 0; x < a.width(); ++x, ++all) {
      bool close = true;
      for (int shift : {0, 8, 16})
        close = close && std::abs(static_cast<int>((ra[x] >> shift) & 255) -
                                  static_cast<int>((rb[x] >> shift) & 255)) <= tolerance;
      alike += close;
    }
  }
  return all ? static_cast<double>(alike) / static_cast<double>(all) : 0;
}

// Cells of a coarse grid by what fills them: each cell's mean colour, reduced to the
// channel that leads it (or grey), so two pictures lit differently still agree where
// the same objects stand.
inline double shareOfCellsAlike(const OffscreenTarget& a, const OffscreenTarget& b, int columns, int rows) {
  auto cell = [&](const OffscreenTarget& t, int cx, int cy) {
    double sum[3] = {0, 0, 0};
    int x0 = cx * t.width() / columns, x1 = (cx + 1) * t.width() / columns;
    int y0 = cy * t.height() / rows, y1 = (cy + 1) * t.height() / rows;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        uint32_t p = t.pixels().row(y)[x];
        sum[0] += (p >> 16) & 255;
        sum[1] += (p >> 8) & 255;
        sum[2] += p & 255;
      }
    double n = static_cast<double>((x1 - x0) * (y1 - y0));
    double r = sum[0] / n, g = sum[1] / n, bl = sum[2] / n;
    double top = std::max({r, g, bl}), bottom = std::min({r, g, bl});
    if (top - bottom < 0.12 * top + 6) return 3;  // grey: road, tarmac, dark panels
    return r == top ? 0 : g == top ? 1 : 2;
  };
  int alike = 0;
  for (int cy = 0; cy < rows; ++cy)
    for (int cx = 0; cx < columns; ++cx) alike += cell(a, cx, cy) == cell(b, cx, cy);
  return static_cast<double>(alike) / (columns * rows);
}

}  // namespace ot::test
