#pragma once
#include <array>

#include "platform/engine/mesh_renderer.h"
#include "platform/render/gl_api.h"

namespace ot {

// The unit meshes in static GPU buffers, built the first time each is drawn: triangles of a
// corner and a normal each. Faces keep flat normals; a cylinder's side is smooth.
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

  const Mesh& mesh(MeshKind kind);

 private:
  static constexpr size_t kKinds = static_cast<size_t>(MeshKind::Quad) + 1;
  std::array<Mesh, kKinds> meshes_{};
};

}  // namespace ot
