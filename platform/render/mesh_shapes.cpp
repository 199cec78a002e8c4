/*
 * Builds the unit meshes as lists of flat faces and hands them out by kind. Each builder gives its
 * faces their own corners; sharingCorners then merges equal ones into a single list and records in
 * each face where its corners stand in it. unitMesh does this for all the shapes on its first call
 * and keeps them, so later calls just pick one.
 */
#include "platform/render/mesh_shapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ot {

namespace {

// Each cap is one polygon with a corner per segment, so this count must fit Polygon3::kCapacity,
// which also sizes MeshFace::cornerIndex.
constexpr int kCylinderSegments = 12;
constexpr int kCoarseCylinderSegments = 6;

// The normal may have any length but zero, as it is normalised here. An empty list starts a face
// whose corners are added later, like the cylinder's caps.
MeshFace face(std::initializer_list<Vec3> corners, Vec3 normal, bool twoSided = false) {
  MeshFace f;
  for (Vec3 c : corners) f.corners.add(c);
  f.normal = normalized(normal);
  f.twoSided = twoSided;
  return f;
}

std::vector<MeshFace> boxFaces() {
  const float h = 0.5f;
  return {
      face({{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}}, {0, 0, -1}),
      face({{-h, -h, h}, {-h, h, h}, {h, h, h}, {h, -h, h}}, {0, 0, 1}),
      face({{-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-h, -h, h}}, {-1, 0, 0}),
      face({{h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}}, {1, 0, 0}),
      face({{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}, {0, 1, 0}),
      face({{-h, -h, -h}, {-h, -h, h}, {h, -h, h}, {h, -h, -h}}, {0, -1, 0}),
  };
}

std::vector<MeshFace> wedgeFaces() {
  const float h = 0.5f;
  return {
      face({{-h, -h, -h}, {-h, -h, h}, {h, -h, h}, {h, -h, -h}}, {0, -1, 0}),
      face({{-h, -h, h}, {-h, h, h}, {h, h, h}, {h, -h, h}}, {0, 0, 1}),
      face({{-h, -h, -h}, {h, -h, -h}, {h, h, h}, {-h, h, h}}, {0, 1, -1}),
      face({{-h, -h, -h}, {-h, h, h}, {-h, -h, h}}, {-1, 0, 0}),
      face({{h, -h, -h}, {h, -h, h}, {h, h, h}}, {1, 0, 0}),
  };
}

std::vector<MeshFace> cylinderFaces(int segments) {
  const float h = 0.5f;
  const float step = 2 * kPi / static_cast<float>(segments);
  std::vector<MeshFace> faces;
  MeshFace left = face({}, {-1, 0, 0});
  MeshFace right = face({}, {1, 0, 0});
  for (int i = 0; i < segments; ++i) {
    // One segment's a1 is the same product as the next one's a0, so the corners they share come
    // out exactly equal and can be merged. The normal points along mid, halfway between, which is
    // square to the flat side.
    float a0 = step * i, a1 = step * (i + 1), mid = (a0 + a1) / 2;
    Vec3 p0{0, h * std::cos(a0), h * std::sin(a0)};
    Vec3 p1{0, h * std::cos(a1), h * std::sin(a1)};
    faces.push_back(face({{-h, p0.y, p0.z}, {h, p0.y, p0.z}, {h, p1.y, p1.z}, {-h, p1.y, p1.z}},
                         {0, std::cos(mid), std::sin(mid)}));
    right.corners.add({h, p0.y, p0.z});
    left.corners.add({-h, p0.y, p0.z});
  }
  faces.push_back(left);
  faces.push_back(right);
  return faces;
}

// The chamfers run along z, so pieces laid end to end keep one profile across their joints.
std::vector<MeshFace> bevelledFaces() {
  const float h = 0.5f;
  const float top = h - kBevelInset, shoulder = h - kBevelDrop;
  // The chamfer goes 0.14 outwards while dropping 0.3, so a normal of (1, 0.14 / 0.3) is square to
  // it: 0.14 * 1 - 0.3 * 0.467 = 0.
  const float up = kBevelInset / kBevelDrop;
  return {
      face({{-top, h, -h}, {top, h, -h}, {top, h, h}, {-top, h, h}}, {0, 1, 0}),
      face({{-h, -h, -h}, {-h, -h, h}, {h, -h, h}, {h, -h, -h}}, {0, -1, 0}),
      face({{-h, -h, -h}, {h, -h, -h}, {h, shoulder, -h}, {top, h, -h}, {-top, h, -h}, {-h, shoulder, -h}}, {0, 0, -1}),
      face({{-h, -h, h}, {-h, shoulder, h}, {-top, h, h}, {top, h, h}, {h, shoulder, h}, {h, -h, h}}, {0, 0, 1}),
      face({{-h, -h, -h}, {-h, shoulder, -h}, {-h, shoulder, h}, {-h, -h, h}}, {-1, 0, 0}),
      face({{h, -h, -h}, {h, -h, h}, {h, shoulder, h}, {h, shoulder, -h}}, {1, 0, 0}),
      face({{-h, shoulder, -h}, {-top, h, -h}, {-top, h, h}, {-h, shoulder, h}}, {-1, up, 0}),
      face({{h, shoulder, -h}, {h, shoulder, h}, {top, h, h}, {top, h, -h}}, {1, up, 0}),
  };
}

std::vector<MeshFace> quadFaces() {
  const float h = 0.5f;
  return {face({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}}, {0, 1, 0}, true)};
}

UnitMesh sharingCorners(std::vector<MeshFace> faces) {
  UnitMesh mesh;
  for (MeshFace& f : faces)
    for (int i = 0; i < f.corners.count; ++i) {
      const Vec3& c = f.corners.corners[i];
      // Exact comparison is enough because touching faces compute their common corners from the
      // same expressions; a builder that rounds differently would leave duplicates.
      auto same = std::find_if(mesh.corners.begin(), mesh.corners.end(),
                               [&](const Vec3& o) { return o.x == c.x && o.y == c.y && o.z == c.z; });
      // insert may move the list's storage, so the iterator it returns replaces the old one.
      if (same == mesh.corners.end()) same = mesh.corners.insert(mesh.corners.end(), c);
      // The index is one byte, so a mesh can have at most 256 distinct corners.
      f.cornerIndex[static_cast<size_t>(i)] = static_cast<uint8_t>(same - mesh.corners.begin());
    }
  mesh.faces = std::move(faces);
  return mesh;
}

}  // namespace

const UnitMesh& unitMesh(MeshKind kind) {
  // Function statics are built once, even with several threads calling, so the returned reference
  // stays valid between calls.
  static const UnitMesh box = sharingCorners(boxFaces());
  static const UnitMesh wedge = sharingCorners(wedgeFaces());
  static const UnitMesh cylinder = sharingCorners(cylinderFaces(kCylinderSegments));
  static const UnitMesh coarseCylinder = sharingCorners(cylinderFaces(kCoarseCylinderSegments));
  static const UnitMesh quad = sharingCorners(quadFaces());
  static const UnitMesh bevelled = sharingCorners(bevelledFaces());
  switch (kind) {
    case MeshKind::Wedge: return wedge;
    case MeshKind::Cylinder: return cylinder;
    case MeshKind::Quad: return quad;
    case MeshKind::Bevelled: return bevelled;
    case MeshKind::CoarseCylinder: return coarseCylinder;
    case MeshKind::Box: break;
  }
  return box;
}

}  // namespace ot
