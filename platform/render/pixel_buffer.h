#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace ot {

// Whole pixels [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  PixelRect intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

// 32-bit ARGB pixels the renderer paints into, with the clip rectangle every drawing
// operation keeps to.
class PixelBuffer {
 public:
  void resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0xFF000000u);
    resetClip();
  }
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
  const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
  uint32_t* data() { return pixels_.data(); }
  int pitch() const { return width_ * 4; }

  const PixelRect& clip() const { return clip_; }
  void setClip(const PixelRect& clip) { clip_ = clip.intersect(bounds()); }
  void resetClip() { clip_ = bounds(); }
  PixelRect bounds() const { return {0, 0, width_, height_}; }

 private:
  int width_ = 1;
  int height_ = 1;
  std::vector<uint32_t> pixels_ = std::vector<uint32_t>(1, 0xFF000000u);
  PixelRect clip_{0, 0, 1, 1};
};

}  // namespace ot
