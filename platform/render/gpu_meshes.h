#pragma once
#include <array>

#include "platform/engine/mesh_renderer.h"
#include "platform/render/gl_api.h"

namespace ot {

// The unit meshes in static GPU buffers, built the first time each is drawn: triangles of a
// corner and a normal each. Faces keep flat normals; a cylinder's side is smooth. Besides
// the unit meshes, a box's four sides alone: a floor's walls, drawn apart from its top.
class GpuMeshes {
 public:
  struct Mesh {
    GLuint buffer = 0;
    GLsizei vertexCount = 0;
  };
  static constexpr GLsizei kStride = 6 * sizeof(float);

  GpuMeshes() = default;
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;
  ~GpuMeshes();

  static constexpr size_t kKinds = static_cast<size_t>(MeshKind::CoarseCylinder) + 1;  // the last kind
  static constexpr size_t kBoxSides = kKinds;  // a shape number past the mesh kinds
  static constexpr size_t kShapes = kKinds + 1;

  // A mesh kind's number, or kBoxSides.
  const Mesh& shape(size_t number);

 private:
  std::array<Mesh, kShapes> meshes_{};
};

}  // namespace ot
