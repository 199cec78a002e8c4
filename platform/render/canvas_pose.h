#pragma once
#include <cmath>

#include "platform/engine/math.h"

namespace ot {

// Where a widget lands on the output once the rotations of its object and the objects above
// it are applied, each about its own pivot. Points are output pixels; only rotations are
// composed, so the inverse is the transpose.
struct CanvasPose {
  float xx = 1, xy = 0, yx = 0, yy = 1, tx = 0, ty = 0;
  bool turned = false;

  Vec2 apply(Vec2 p) const { return {xx * p.x + xy * p.y + tx, yx * p.x + yy * p.y + ty}; }
  Vec2 unapply(Vec2 q) const {
    Vec2 d{q.x - tx, q.y - ty};
    return {xx * d.x + yx * d.y, xy * d.x + yy * d.y};
  }

  // This pose after a turn of `degrees` counter-clockwise on screen about `pivot`.
  CanvasPose turnedAbout(Vec2 pivot, float degrees) const {
    float radians = degrees * kPi / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    // The turn alone: x' = c x + s y, y' = -s x + c y (y points down), about the pivot.
    float ox = pivot.x - (c * pivot.x + s * pivot.y), oy = pivot.y - (-s * pivot.x + c * pivot.y);
    CanvasPose out;
    out.xx = xx * c - xy * s;
    out.xy = xx * s + xy * c;
    out.yx = yx * c - yy * s;
    out.yy = yx * s + yy * c;
    out.tx = xx * ox + xy * oy + tx;
    out.ty = yx * ox + yy * oy + ty;
    out.turned = true;
    return out;
  }
};

}  // namespace ot
