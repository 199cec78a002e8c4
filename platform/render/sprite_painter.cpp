#include "platform/render/sprite_painter.h"

#include <algorithm>

#include "platform/render/shape_painter.h"

namespace ot {

namespace {

bool mentions(const std::string& sprite, const char* word) { return sprite.find(word) != std::string::npos; }

constexpr Rgba8 kMark{255, 255, 255, 255};

}  // namespace

bool SpritePainter::draw(const std::string& sprite, const UiRect& rect, Color color) {
  bool cross = mentions(sprite, "gameover") || mentions(sprite, "crash") || mentions(sprite, "close");
  bool tick = mentions(sprite, "complete") || mentions(sprite, "check") || mentions(sprite, "done");
  if (!cross && !tick) return false;
  float side = std::min(rect.w, rect.h);
  UiRect badge{rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2, side, side};
  ShapePainter(raster_).fillRoundedRect(badge, side / 2, color);
  auto at = [&](float u, float v) { return Vec2{badge.x + u * side, badge.y + v * side}; };
  Rgba8 mark = kMark;
  mark.a = toRgba8(color).a;
  float width = side * 0.13f;
  if (cross) {
    stroke(at(0.3f, 0.3f), at(0.7f, 0.7f), width, mark);
    stroke(at(0.7f, 0.3f), at(0.3f, 0.7f), width, mark);
  } else {
    stroke(at(0.26f, 0.52f), at(0.43f, 0.69f), width, mark);
    stroke(at(0.43f, 0.69f), at(0.75f, 0.33f), width, mark);
  }
  return true;
}

void SpritePainter::stroke(Vec2 from, Vec2 to, float width, Rgba8 color) {
  Vec2 along = to - from;
  float length = along.length();
  if (length <= 0) return;
  // Square ends stretched by half the width, so two strokes meet without a notch.
  Vec2 unit = along * (1.0f / length);
  Vec2 side{-unit.y * width / 2, unit.x * width / 2};
  Vec2 a = from - unit * (width / 2), b = to + unit * (width / 2);
  ShadedCorner corners[4] = {{a.x + side.x, a.y + side.y, color}, {b.x + side.x, b.y + side.y, color},
                             {b.x - side.x, b.y - side.y, color}, {a.x - side.x, a.y - side.y, color}};
  raster_.fillPolygon(corners, 4);
}

}  // namespace ot
