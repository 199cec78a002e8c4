#include "platform/render/sprite_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/shape_painter.h"

namespace ot {

namespace {

bool mentions(const std::string& sprite, const char* word) { return sprite.find(word) != std::string::npos; }

constexpr Rgba8 kMark{255, 255, 255, 255};
constexpr int kWedgeArcSteps = 12;

}  // namespace

bool SpritePainter::draw(const std::string& sprite, const UiRect& rect, Color color, const CanvasPose& pose) {
  if (mentions(sprite, "wedge")) {
    wedge(rect, color, pose);
    return true;
  }
  if (mentions(sprite, "pointer")) {
    pointer(rect, color, pose);
    return true;
  }
  bool cross = mentions(sprite, "gameover") || mentions(sprite, "crash") || mentions(sprite, "close");
  bool tick = mentions(sprite, "complete") || mentions(sprite, "check") || mentions(sprite, "done");
  if (!cross && !tick) return false;
  badge(rect, color, cross, pose);
  return true;
}

void SpritePainter::badge(const UiRect& rect, Color color, bool cross, const CanvasPose& pose) {
  float side = std::min(rect.w, rect.h);
  Vec2 centre = pose.apply({rect.x + rect.w / 2, rect.y + rect.h / 2});
  // A disc looks the same at any turn: only its centre moves.
  ShapePainter(painter_).fillRoundedRect({centre.x - side / 2, centre.y - side / 2, side, side}, side / 2, color);
  UiRect square{rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2, side, side};
  auto at = [&](float u, float v) { return Vec2{square.x + u * side, square.y + v * side}; };
  Rgba8 mark = kMark;
  mark.a = toRgba8(color).a;
  float width = side * 0.13f;
  if (cross) {
    stroke(at(0.3f, 0.3f), at(0.7f, 0.7f), width, mark, pose);
    stroke(at(0.7f, 0.3f), at(0.3f, 0.7f), width, mark, pose);
  } else {
    stroke(at(0.26f, 0.52f), at(0.43f, 0.69f), width, mark, pose);
    stroke(at(0.43f, 0.69f), at(0.75f, 0.33f), width, mark, pose);
  }
}

// A pie slice pointing up: its tip at the bottom centre, its radius the rectangle's height,
// as wide as the rectangle (the slice's angle follows from the two).
void SpritePainter::wedge(const UiRect& rect, Color color, const CanvasPose& pose) {
  float radius = rect.h;
  if (radius <= 0) return;
  float half = std::asin(std::clamp(rect.w / 2 / radius, 0.0f, 1.0f));
  Vec2 tip{rect.x + rect.w / 2, rect.y + rect.h};
  std::array<Vec2, kWedgeArcSteps + 2> outline;
  outline[0] = tip;
  for (int step = 0; step <= kWedgeArcSteps; ++step) {
    float angle = -half + 2 * half * static_cast<float>(step) / kWedgeArcSteps;
    outline[static_cast<size_t>(step) + 1] = {tip.x + radius * std::sin(angle), tip.y - radius * std::cos(angle)};
  }
  ShapePainter(painter_).fillOutline(outline.data(), static_cast<int>(outline.size()), color, pose);
}

// A triangle pointing down, its tip at the bottom centre.
void SpritePainter::pointer(const UiRect& rect, Color color, const CanvasPose& pose) {
  const Vec2 outline[3] = {{rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w / 2, rect.y + rect.h}};
  ShapePainter(painter_).fillOutline(outline, 3, color, pose);
}

void SpritePainter::stroke(Vec2 from, Vec2 to, float width, Rgba8 color, const CanvasPose& pose) {
  Vec2 along = to - from;
  float length = along.length();
  if (length <= 0) return;
  // Square ends stretched by half the width, so two strokes meet without a notch.
  Vec2 unit = along * (1.0f / length);
  Vec2 side{-unit.y * width / 2, unit.x * width / 2};
  Vec2 a = from - unit * (width / 2), b = to + unit * (width / 2);
  const Vec2 points[4] = {a + side, b + side, b - side, a - side};
  Vec2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = pose.apply(points[i]);
  painter_.fillPolygon(corners, 4, color);
}

}  // namespace ot
