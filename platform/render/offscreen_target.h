#pragma once
#include <string>

#include "platform/engine/math.h"
#include "platform/render/pixel_buffer.h"

namespace ot {

// A picture drawn with no display at all, readable pixel by pixel and savable as PNG.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height) { pixels_.resize(width, height); }

  PixelBuffer& pixels() { return pixels_; }
  const PixelBuffer& pixels() const { return pixels_; }
  int width() const { return pixels_.width(); }
  int height() const { return pixels_.height(); }
  // The colour of one pixel (0..1 per channel); transparent black outside.
  Color pixel(int x, int y) const;
  // Returns an empty string on success.
  std::string savePng(const std::string& path) const;

 private:
  PixelBuffer pixels_;
};

}  // namespace ot
