/*
 * Reads a stored ARGB word back as floats: 0xFF804000 gives red 0.5, green 0.25, blue 0 and alpha
 * 1, roughly.
 */
#include "platform/render/offscreen_target.h"

namespace ot {

Color OffscreenTarget::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= pixels_.width() || y >= pixels_.height()) return {};
  uint32_t v = pixels_.row(y)[x];
  auto channel = [v](int shift) { return static_cast<float>((v >> shift) & 0xFFu) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace ot
