#pragma once
#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/engine/widget.h"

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

  SDL_FRect toOutput(const UiRect& r) const { return {x + r.x * scale, y + r.y * scale, r.w * scale, r.h * scale}; }
  Vec2 toOutput(Vec2 p) const { return {x + p.x * scale, y + p.y * scale}; }
  Vec2 toCanvas(Vec2 outputPoint) const { return {(outputPoint.x - x) / scale, (outputPoint.y - y) / scale}; }
  SDL_Rect canvasArea() const {
    SDL_FRect f = toOutput(UiRect{0, 0, Widget::kCanvasWidth, Widget::kCanvasHeight});
    return pixelRect(f);
  }
  // The whole pixels an area covers, rounded to the nearest edge.
  static SDL_Rect pixelRect(const SDL_FRect& f) {
    int left = static_cast<int>(f.x + 0.5f), top = static_cast<int>(f.y + 0.5f);
    int right = static_cast<int>(f.x + f.w + 0.5f), bottom = static_cast<int>(f.y + f.h + 0.5f);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
  }
};

}  // namespace ot
