#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/render/camera_view.h"
#include "platform/render/face_shading.h"
#include "platform/render/pixel_buffer.h"
#include "platform/render/polygon.h"
#include "platform/render/rasterizer.h"
#include "platform/render/row_spans.h"

namespace ot {

// Draws the 3D view: every enabled camera in depth order, each showing the mesh renderers
// of its scene (and of the objects kept across loads) that its culling mask lets through,
// flat-shaded and painted far to near over the scene's sky and ground.
class SceneRenderer {
 public:
  // Finds the enabled cameras once a frame, in depth order, for the two calls below; those
  // that draw into a texture are kept apart.
  void findCameras(const Engine& engine);
  // Some camera clears the whole view with its sky.
  bool paintsWholeView() const;
  // Draws what the cameras see into their textures, then into the viewport of the target.
  void drawCameras(Engine& engine, PixelBuffer& target, const PixelRect& viewport);
  // Faces drawn by the last call, for tests and benchmarks.
  size_t lastFaceCount() const { return lastFaceCount_; }

 private:
  // Painter's order: the ground, then floors (roads, lane marks) from the lowest up, then
  // every other face from far to near. Floors go first because whatever stands on them
  // must cover them, whichever is nearer by the middle of the face.
  static constexpr int kGroundLayer = 0;
  static constexpr int kFloorLayer = 1;
  static constexpr int kObjectLayer = 2;
  struct FaceOrder {
    int layer;
    float height;
    float depth;
  };
  // The painter's order as integers, sorted with plain compares; faces that tie keep the
  // order they were added in.
  struct SortKey {
    uint64_t layerAndHeight;  // the height counts for floors only
    uint32_t nearness;        // larger for nearer faces
    uint32_t face;
    bool operator<(const SortKey& o) const {
      if (layerAndHeight != o.layerAndHeight) return layerAndHeight < o.layerAndHeight;
      if (nearness != o.nearness) return nearness < o.nearness;
      return face < o.face;
    }
  };
  static SortKey sortKey(const FaceOrder& order, uint32_t face);
  struct ScreenFace {
    FaceOrder order;
    int firstCorner;
    int cornerCount;
    Rgba8 color;
  };

  void drawCamera(Engine& engine, const Camera& camera, PixelBuffer& target, const PixelRect& viewport);
  void drawIntoTexture(Engine& engine, const Camera& camera);
  void addGround(const CameraView& view, const FaceShading& shading, const RenderSettings& settings);
  void addMesh(const CameraView& view, const FaceShading& shading, const MeshRenderer& mesh);
  // A face is lit and fogged once, by the distance of its middle, so it fills with plain
  // spans; long floors are cut into pieces that fade into the distance one by one.
  void addFloor(const CameraView& view, const FaceShading& shading, const Polygon3& cameraCorners, float height,
                Color lit, bool fogged);
  void addFace(const CameraView& view, const Polygon3& cameraCorners, FaceOrder order, Color color);
  // Sorts and paints the faces over the sky, if the camera clears one.
  void paint(PixelBuffer& target, const PixelRect& viewport, std::optional<Rgba8> sky);
  void paintSkyAroundGround(Rasterizer& raster, const PixelRect& viewport, Rgba8 sky);

  Quat cameraRotation_;
  float viewportWidth_ = 0, viewportHeight_ = 0;
  std::vector<const Camera*> cameras_;
  std::vector<const Camera*> textureCameras_;
  PixelBuffer textureTarget_;
  std::vector<Vec3> placed_;  // the corners of the mesh being added, in camera space
  Polygon3 clipped_;          // a face cut at the near plane: kept, as clearing one per face costs
  std::vector<ScreenFace> faces_;
  std::vector<Vec2> corners_;
  std::vector<SortKey> order_;
  RowSpans groundSpans_;
  size_t lastFaceCount_ = 0;
};

}  // namespace ot
