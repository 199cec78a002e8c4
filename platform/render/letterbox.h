#pragma once
#include <algorithm>
#include <cmath>

#include "platform/engine/widget.h"
#include "platform/render/pixel_buffer.h"

namespace ot {

// Where the 1280x720 canvas sits in an output of any size: scaled to fit, centred, with
// bars on the sides that do not match 16:9.
struct Letterbox {
  float x = 0, y = 0, scale = 1;

  static Letterbox fit(int outputWidth, int outputHeight) {
    float sx = static_cast<float>(std::max(outputWidth, 1)) / Widget::kCanvasWidth;
    float sy = static_cast<float>(std::max(outputHeight, 1)) / Widget::kCanvasHeight;
    Letterbox box;
    box.scale = std::min(sx, sy);
    box.x = (static_cast<float>(outputWidth) - Widget::kCanvasWidth * box.scale) / 2;
    box.y = (static_cast<float>(outputHeight) - Widget::kCanvasHeight * box.scale) / 2;
    return box;
  }

  UiRect toOutput(const UiRect& r) const { return {x + r.x * scale, y + r.y * scale, r.w * scale, r.h * scale}; }
  Vec2 toOutput(Vec2 p) const { return {x + p.x * scale, y + p.y * scale}; }
  Vec2 toCanvas(Vec2 outputPoint) const { return {(outputPoint.x - x) / scale, (outputPoint.y - y) / scale}; }
  PixelRect canvasArea() const {
    return pixelRect(toOutput(UiRect{0, 0, Widget::kCanvasWidth, Widget::kCanvasHeight}));
  }
  // The whole pixels whose centres an area covers.
  static PixelRect pixelRect(const UiRect& r) {
    auto first = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    return {first(r.x), first(r.y), first(r.x + r.w), first(r.y + r.h)};
  }
};

}  // namespace ot
