#pragma once
#include <cmath>

#include "platform/engine/widget.h"
#include "platform/render/pixel_buffer.h"

namespace ot {

// The whole pixels whose centres an area (in pixels) covers.
inline PixelRect coveredPixels(const UiRect& r) {
  auto first = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
  return {first(r.x), first(r.y), first(r.x + r.w), first(r.y + r.h)};
}

}  // namespace ot
