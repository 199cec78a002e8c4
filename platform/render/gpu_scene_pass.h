#pragma once
#include <array>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/render/camera_view.h"
#include "platform/render/gl_api.h"
#include "platform/render/gpu_meshes.h"
#include "platform/render/gpu_program.h"
#include "platform/render/gpu_shaders.h"
#include "platform/render/pixel_buffer.h"

namespace ot {

// The 3D view on the GPU: every camera in depth order over its sky, in the painter's order
// of the software picture where it matters (the ground, then floors lowest first, then
// everything else by depth), each kind of mesh drawn once per pass with all its instances.
// A camera that clears its sky casts the sun's shadows of what stands near it: a shadow
// map over the few dozen metres in front of it.
class GpuScenePass {
 public:
  // False with the reason when the shaders do not build.
  bool open(std::string& error);
  // Draws into the viewport (output pixels, y down) of an output `outputHeight` tall.
  // Returns the draw calls made.
  int draw(Engine& engine, const PixelRect& viewport, int outputHeight);
  // Draws a camera that targets a texture over the whole framebuffer bound now, of the
  // texture's size. Its picture is small: it casts no shadows of its own.
  int drawIntoTexture(Engine& engine, const Camera& camera, int width, int height);
  ~GpuScenePass();

 private:
  struct Instance {
    float turn[4];
    float place[4];
    float size[4];
    float color[4];
  };
  struct Lamp {
    Vec3 position, aim;
    Color color;
    float reach, cone, distance;
  };
  static constexpr size_t kShapes = GpuMeshes::kShapes;
  static constexpr size_t kQuad = static_cast<size_t>(MeshKind::Quad);
  // Instances of one pass, of one shape: what one draw call shows.
  struct Run {
    size_t shape;
    size_t first, count;
  };

  int drawCamera(Engine& engine, const Camera& camera, const PixelRect& viewport, int outputHeight, bool castsShadows);
  void collect(Engine& engine, const Camera& camera, const CameraView& view);
  void addMesh(const MeshRenderer& mesh, const CameraView& view);
  void addObject(size_t shape, const Instance& instance, float distance, float alpha);
  void setLighting(const RenderSettings& settings, const CameraView& view);
  void upload();
  int drawRuns(const std::vector<Run>& runs);
  void openShadowMap();
  // Draws the solid objects' depth as the sun sees them around the camera's view; returns
  // the draw calls and sets the matrix the scene samples the map with.
  int drawShadowMap(const CameraView& view);
  static Instance instanceOf(Vec3 position, Quat turn, Vec3 size, const Material& material);

  GpuProgram program_;
  GpuProgram shadowProgram_;
  GLuint shadowMap_ = 0, shadowFramebuffer_ = 0;
  std::array<float, 16> worldToShadow_{};
  GpuMeshes meshes_;
  GLuint vertexArray_ = 0;
  GLuint instanceBuffer_ = 0;
  std::vector<Instance> ground_;
  std::vector<std::pair<float, Instance>> floors_;  // by height
  std::array<std::vector<Instance>, kShapes> opaque_;
  std::vector<std::pair<float, std::pair<size_t, Instance>>> clear_;  // see-through, by distance
  std::vector<Lamp> lamps_;
  std::vector<Instance> all_;
  std::vector<Run> groundRuns_, floorRuns_, opaqueRuns_, clearRuns_;
};

}  // namespace ot
