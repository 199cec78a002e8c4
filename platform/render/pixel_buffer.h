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
// operation keeps to. The pixels are its own, or borrowed (a window's framebuffer) so a
// frame is drawn where it is shown.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;

  void resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0xFF000000u);
    own();
  }
  // Paints into memory owned elsewhere, rows `stride` pixels apart, until resized.
  void borrow(uint32_t* pixels, int width, int height, int stride) {
    pixels_.clear();
    data_ = pixels;
    width_ = width;
    height_ = height;
    stride_ = stride;
    borrowed_ = true;
    resetClip();
  }
  bool borrowed() const { return borrowed_; }
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t* row(int y) { return data_ + static_cast<size_t>(y) * static_cast<size_t>(stride_); }
  const uint32_t* row(int y) const { return data_ + static_cast<size_t>(y) * static_cast<size_t>(stride_); }
  uint32_t* data() { return data_; }
  int pitch() const { return stride_ * 4; }

  const PixelRect& clip() const { return clip_; }
  void setClip(const PixelRect& clip) { clip_ = clip.intersect(bounds()); }
  void resetClip() { clip_ = bounds(); }
  PixelRect bounds() const { return {0, 0, width_, height_}; }

 private:
  void own() {
    data_ = pixels_.data();
    stride_ = width_;
    borrowed_ = false;
    resetClip();
  }

  int width_ = 1;
  int height_ = 1;
  std::vector<uint32_t> pixels_ = std::vector<uint32_t>(1, 0xFF000000u);
  uint32_t* data_ = pixels_.data();
  int stride_ = 1;
  bool borrowed_ = false;
  PixelRect clip_{0, 0, 1, 1};
};

}  // namespace ot
