/*
 * Fits the reference canvas inside a screen's insets, cutting those back first so the scale stays
 * above zero.
 */
#include "platform/engine/canvas_layout.h"

#include <algorithm>

namespace ot {

namespace {

// Insets that leave at least one pixel of screen between them.
ScreenInsets usable(const ScreenInsets& in, float width, float height) {
  // A NaN inset fails the comparison and becomes 0.
  auto inset = [](float v, float room) { return std::clamp(v > 0 ? v : 0.0f, 0.0f, room); };
  ScreenInsets out;
  out.left = inset(in.left, width - 1);
  // Left is served first: width 100 with insets 80 and 50 keeps 80 and 19.
  out.right = inset(in.right, width - 1 - out.left);
  out.top = inset(in.top, height - 1);
  out.bottom = inset(in.bottom, height - 1 - out.top);
  return out;
}

}  // namespace

CanvasLayout CanvasLayout::of(const Screen& s) {
  float width = static_cast<float>(std::max(s.width, 1)), height = static_cast<float>(std::max(s.height, 1));
  ScreenInsets in = usable(s.safeArea, width, height);
  float safeWidth = width - in.left - in.right, safeHeight = height - in.top - in.bottom;
  CanvasLayout layout;
  // The tighter side decides: 2400x1080 without insets gives min(1.875, 1.5), so the screen spans
  // 1600x720 units.
  layout.scale = std::min(safeWidth / Widget::kCanvasWidth, safeHeight / Widget::kCanvasHeight);
  layout.screen = {0, 0, width / layout.scale, height / layout.scale};
  layout.safe = {in.left / layout.scale, in.top / layout.scale, safeWidth / layout.scale, safeHeight / layout.scale};
  return layout;
}

}  // namespace ot
