#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/render/camera_view.h"
#include "platform/render/face_shading.h"
#include "platform/render/polygon.h"

namespace ot {

// Draws the 3D view: every enabled camera in depth order, each showing the mesh renderers
// of its scene (and of the objects kept across loads) that its culling mask lets through,
// flat-shaded and painted far to near over the scene's sky and ground.
class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

  void drawCameras(Engine& engine, SDL_Rect viewport);
  // Faces drawn by the last call, for tests and benchmarks.
  size_t lastFaceCount() const { return lastFaceCount_; }

 private:
  struct ScreenFace {
    float depth;
    SDL_Color color;
    int firstCorner;
    int cornerCount;
  };

  void drawCamera(Engine& engine, const Camera& camera, SDL_Rect viewport);
  void addGround(const CameraView& view, const FaceShading& shading, const RenderSettings& settings);
  void addMesh(const CameraView& view, const FaceShading& shading, const MeshRenderer& mesh);
  void addFace(const CameraView& view, const Polygon3& cameraCorners, float depth, Color color);
  void paint(SDL_Rect viewport);

  SDL_Renderer* renderer_;
  Quat cameraRotation_;
  float viewportWidth_ = 0, viewportHeight_ = 0;
  std::vector<ScreenFace> faces_;
  std::vector<Vec2> corners_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  size_t lastFaceCount_ = 0;
};

}  // namespace ot
