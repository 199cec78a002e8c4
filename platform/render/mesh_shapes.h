#pragma once
#include <vector>

#include "platform/engine/mesh_renderer.h"
#include "platform/render/polygon.h"

namespace ot {

// One flat face of a unit mesh, in the mesh's own space.
struct MeshFace {
  Polygon3 corners;
  Vec3 normal;
  bool twoSided = false;  // flat quads are seen from both sides
};

// The faces of the unit meshes: a 1x1x1 box centred on the origin, a wedge rising towards
// +z, a cylinder of diameter 1 along x, and a 1x1 quad in the xz plane.
const std::vector<MeshFace>& unitMeshFaces(MeshKind kind);

}  // namespace ot
