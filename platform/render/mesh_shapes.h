#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/mesh_renderer.h"
#include "platform/render/polygon.h"

namespace ot {

// One flat face of a unit mesh, in the mesh's own space.
struct MeshFace {
  Polygon3 corners;
  Vec3 normal;
  bool twoSided = false;  // flat quads are seen from both sides
  // Where each corner stands in the mesh's list of distinct corners.
  std::array<uint8_t, Polygon3::kCapacity> cornerIndex{};
};

// A unit mesh: its distinct corners (faces share them, so each is placed once per mesh)
// and its faces.
struct UnitMesh {
  std::vector<Vec3> corners;
  std::vector<MeshFace> faces;
};

// The unit meshes: a 1x1x1 box centred on the origin, a wedge rising towards +z, a
// cylinder of diameter 1 along x, a 1x1 quad in the xz plane, and the box with the two top
// edges that run along z chamfered: its top is kBevelInset narrower on each side and the
// chamfers drop kBevelDrop down its sides; and the cylinder again with half the sides.
inline constexpr float kBevelInset = 0.14f;
inline constexpr float kBevelDrop = 0.3f;
const UnitMesh& unitMesh(MeshKind kind);

}  // namespace ot
