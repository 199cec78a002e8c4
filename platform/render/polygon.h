#pragma once
#include <array>

#include "platform/engine/math.h"

namespace ot {

// A convex polygon of at most kCapacity corners, kept on the stack: clipping a face adds
// at most one corner per clipping line or plane.
template <class Point>
struct Polygon {
  static constexpr int kCapacity = 24;
  std::array<Point, kCapacity> corners;
  int count = 0;

  void add(Point p) {
    if (count < kCapacity) corners[count++] = p;
  }
};

using Polygon3 = Polygon<Vec3>;
using Polygon2 = Polygon<Vec2>;

// Keeps the part of a camera-space polygon in front of the near plane (z >= nearZ).
Polygon3 clipNear(const Polygon3& in, float nearZ);

// Keeps the part of a screen polygon inside the rectangle [left, right] x [top, bottom].
Polygon2 clipToRect(const Polygon2& in, float left, float top, float right, float bottom);

}  // namespace ot
