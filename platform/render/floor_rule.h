#pragma once
#include <cmath>

#include "platform/engine/math.h"
#include "platform/engine/mesh_renderer.h"

namespace ot::floorRule {

constexpr float kThickness = 0.5f;  // a box this thin or thinner lies flat like a road
constexpr float kUpness = 0.9f;     // how nearly straight up a floor faces

// Roads, lane marks and flat quads: whatever stands on them covers them, however near
// their middle is, so every renderer paints them first, lowest first.
inline bool liesFlat(MeshKind kind, Vec3 scale) { return std::fabs(scale.y) <= kThickness || kind == MeshKind::Quad; }

inline bool isFloorFace(MeshKind kind, Vec3 scale, Vec3 worldNormal) {
  return liesFlat(kind, scale) && worldNormal.y > kUpness;
}

}  // namespace ot::floorRule
