#include "platform/render/shape_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sdl_color.h"

namespace ot {

namespace {
constexpr int kArcSegments = 6;
constexpr float kHalfPi = 1.57079632679f;
}  // namespace

void ShapePainter::fillRect(const SDL_FRect& rect, Color color) {
  SDL_Color c = toSdlColor(color);
  if (c.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &rect);
}

void ShapePainter::fillRoundedRect(const SDL_FRect& rect, float radius, Color color) {
  radius = std::min({radius, rect.w / 2, rect.h / 2});
  if (radius < 1) return fillRect(rect, color);
  SDL_Color c = toSdlColor(color);
  if (c.a == 0) return;
  vertices_.clear();
  indices_.clear();
  vertices_.push_back({{rect.x + rect.w / 2, rect.y + rect.h / 2}, c, {0, 0}});
  // Corner centres clockwise from the top right, each sweeping a quarter turn.
  const SDL_FPoint centres[4] = {{rect.x + rect.w - radius, rect.y + radius},
                                 {rect.x + rect.w - radius, rect.y + rect.h - radius},
                                 {rect.x + radius, rect.y + rect.h - radius},
                                 {rect.x + radius, rect.y + radius}};
  for (int corner = 0; corner < 4; ++corner)
    for (int s = 0; s <= kArcSegments; ++s) {
      float angle = -kHalfPi + kHalfPi * (corner + static_cast<float>(s) / kArcSegments);
      vertices_.push_back({{centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)}, c, {0, 0}});
    }
  int rim = static_cast<int>(vertices_.size()) - 1;
  for (int i = 0; i < rim; ++i) {
    indices_.push_back(0);
    indices_.push_back(1 + i);
    indices_.push_back(1 + (i + 1) % rim);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace ot
