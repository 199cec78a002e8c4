/*
 * Turns the unit meshes into static vertex buffers on first use and hands out the stored buffer
 * after that. shape() picks the faces, triangles() lists their corners and cornerNormal() decides
 * between flat and round shading.
 */
#include "platform/render/gpu_meshes.h"

#include <cmath>
#include <vector>

#include "platform/render/mesh_shapes.h"

namespace ot {

namespace {

// A side face of the cylinder (along x) takes its normals from the axis, so the wheel
// shades round; its two caps stay flat.
Vec3 cornerNormal(MeshKind kind, const MeshFace& face, Vec3 corner) {
  bool round = kind == MeshKind::Cylinder || kind == MeshKind::CoarseCylinder;
  if (!round || std::fabs(face.normal.x) > 0.5f) return face.normal;
  return normalized({0, corner.y, corner.z});
}

std::vector<float> triangles(MeshKind kind, bool sidesOnly) {
  std::vector<float> out;
  auto add = [&](const MeshFace& face, int i) {
    Vec3 c = face.corners.corners[i];
    Vec3 n = cornerNormal(kind, face, c);
    out.insert(out.end(), {c.x, c.y, c.z, n.x, n.y, n.z});
  };
  for (const MeshFace& face : unitMesh(kind).faces) {
    if (sidesOnly && std::fabs(face.normal.y) > 0.5f) continue;
    // A fan around corner 0: a face of four corners gives triangles 0, 1, 2 and 0, 2, 3, so 6
    // vertices or 36 floats.
    for (int i = 1; i + 1 < face.corners.count; ++i) {
      add(face, 0);
      add(face, i);
      add(face, i + 1);
    }
  }
  return out;
}

}  // namespace

GpuMeshes::~GpuMeshes() {
  for (Mesh& m : meshes_)
    if (m.buffer) glDeleteBuffers(1, &m.buffer);
}

const GpuMeshes::Mesh& GpuMeshes::shape(size_t number) {
  // An unknown number falls back to shape 0, which keeps the index inside meshes_.
  size_t index = number < kShapes ? number : 0;
  Mesh& m = meshes_[index];
  if (m.buffer) return m;
  bool sides = index == kBoxSides;
  std::vector<float> data = triangles(sides ? MeshKind::Box : static_cast<MeshKind>(index), sides);
  glGenBuffers(1, &m.buffer);
  glBindBuffer(GL_ARRAY_BUFFER, m.buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // Six floats make a vertex, the same layout as kStride.
  m.vertexCount = static_cast<GLsizei>(data.size() / 6);
  return m;
}

}  // namespace ot
