/*
 * Cuts convex polygons down to the half-spaces that bound the view. Each pass measures corner
 * distances from one edge or plane and hands its result to the next, so four passes in turn leave
 * what lies inside a rectangle.
 */
#include "platform/render/polygon.h"

namespace ot {

namespace {

// One Sutherland-Hodgman pass: `inside` tells the signed distance to the clipping edge.
// Most faces lie wholly inside and come back as they are.
template <class Point, class Distance>
Polygon<Point> clipAgainst(const Polygon<Point>& in, Distance distance) {
  std::array<float, Polygon<Point>::kCapacity> distances;
  bool allInside = true;
  for (int i = 0; i < in.count; ++i) {
    distances[static_cast<size_t>(i)] = distance(in.corners[i]);
    allInside = allInside && distances[static_cast<size_t>(i)] >= 0;
  }
  if (allInside) return in;
  Polygon<Point> out;
  for (int i = 0; i < in.count; ++i) {
    int next = (i + 1) % in.count;
    const Point& a = in.corners[i];
    const Point& b = in.corners[next];
    float da = distances[static_cast<size_t>(i)], db = distances[static_cast<size_t>(next)];
    // Corners on the edge itself count as inside.
    if (da >= 0) out.add(a);
    if ((da >= 0) != (db >= 0)) {
      // The signs differ, so the divisor is never zero: distances 3 and -1 give t = 0.75, three
      // quarters of the way from a to b.
      float t = da / (da - db);
      out.add(a + (b - a) * t);
    }
  }
  return out;
}

}  // namespace

Polygon3 clipNear(const Polygon3& in, float nearZ) {
  return clipAgainst(in, [nearZ](const Vec3& p) { return p.z - nearZ; });
}

Polygon2 clipToRect(const Polygon2& in, float left, float top, float right, float bottom) {
  Polygon2 p = clipAgainst(in, [left](const Vec2& v) { return v.x - left; });
  p = clipAgainst(p, [right](const Vec2& v) { return right - v.x; });
  p = clipAgainst(p, [top](const Vec2& v) { return v.y - top; });
  return clipAgainst(p, [bottom](const Vec2& v) { return bottom - v.y; });
}

}  // namespace ot
