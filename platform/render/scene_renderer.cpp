#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <functional>

#include "platform/engine/game_object.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/sdl_color.h"

namespace ot {

namespace {

constexpr int kGroundTilesPerSide = 16;
constexpr float kGroundDepth = 1e30f;  // the ground lies under everything

std::vector<const Camera*> camerasInDepthOrder(const Engine& engine) {
  std::vector<const Camera*> cameras;
  for (Camera* c : engine.findObjectsOfType<Camera>())
    if (c->enabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

void visitActiveObjects(GameObject& object, const std::function<void(GameObject&)>& visit) {
  if (!object.activeSelf() || object.destroyed()) return;
  visit(object);
  for (const auto& child : object.children()) visitActiveObjects(*child, visit);
}

Vec3 inverseScaled(Vec3 n, Vec3 scale) {
  auto inv = [](float s) { return std::fabs(s) > 1e-6f ? 1.0f / s : 0.0f; };
  return normalized({n.x * inv(scale.x), n.y * inv(scale.y), n.z * inv(scale.z)});
}

}  // namespace

void SceneRenderer::drawCameras(Engine& engine, SDL_Rect viewport) {
  lastFaceCount_ = 0;
  for (const Camera* camera : camerasInDepthOrder(engine)) drawCamera(engine, *camera, viewport);
}

void SceneRenderer::drawCamera(Engine& engine, const Camera& camera, SDL_Rect viewport) {
  const Scene* cameraScene = &camera.gameObject().scene();
  const Scene* active = engine.scenes().activeScene();
  const RenderSettings& settings = cameraScene == active || !active ? cameraScene->render : active->render;
  viewportWidth_ = static_cast<float>(viewport.w);
  viewportHeight_ = static_cast<float>(viewport.h);
  CameraView view(camera, viewportWidth_, viewportHeight_);
  cameraRotation_ = camera.transform().rotation();
  FaceShading shading(settings);
  faces_.clear();
  corners_.clear();
  if (camera.clearSky) {
    SDL_Color sky = toSdlColor(settings.sky);
    SDL_SetRenderDrawColor(renderer_, sky.r, sky.g, sky.b, 255);
    SDL_RenderFillRect(renderer_, &viewport);
    addGround(view, shading, settings);
  }
  for (Scene* scene : engine.scenes().loadedScenes()) {
    if (scene != cameraScene && scene == active && cameraScene != active) continue;
    for (const auto& root : scene->roots())
      visitActiveObjects(*root, [&](GameObject& object) {
        if (!camera.seesLayer(object.layer)) return;
        for (const auto& c : object.components())
          if (auto* mesh = dynamic_cast<const MeshRenderer*>(c.get()); mesh && mesh->enabled() && mesh->material)
            addMesh(view, shading, *mesh);
      });
  }
  paint(viewport);
}

void SceneRenderer::addGround(const CameraView& view, const FaceShading& shading, const RenderSettings& settings) {
  Vec3 eye = view.position();
  if (eye.y <= 0) return;
  float radius = std::min(std::max(settings.fogEnd, 200.0f), view.farClip());
  float tile = 2 * radius / kGroundTilesPerSide;
  for (int i = 0; i < kGroundTilesPerSide; ++i)
    for (int j = 0; j < kGroundTilesPerSide; ++j) {
      float x0 = eye.x - radius + i * tile, z0 = eye.z - radius + j * tile;
      Polygon3 corners;
      for (Vec3 c : {Vec3{x0, 0, z0}, Vec3{x0, 0, z0 + tile}, Vec3{x0 + tile, 0, z0 + tile}, Vec3{x0 + tile, 0, z0}})
        corners.add(view.toCameraSpace(c));
      Vec3 centre{x0 + tile / 2, 0, z0 + tile / 2};
      Material ground{"", settings.ground, false};
      Color color = shading.shade(ground, {0, 1, 0}, (centre - eye).length());
      addFace(view, corners, kGroundDepth, color);
    }
}

void SceneRenderer::addMesh(const CameraView& view, const FaceShading& shading, const MeshRenderer& mesh) {
  const Transform& t = mesh.transform();
  Vec3 position = t.position();
  Quat rotation = t.rotation();
  Vec3 scale = t.lossyScale();
  Quat toCamera = cameraRotation_.inverse() * rotation;
  Vec3 offset = view.toCameraSpace(position);
  for (const MeshFace& face : unitMeshFaces(mesh.mesh)) {
    Polygon3 corners;
    Vec3 centre;
    bool anyInRange = false;
    for (int i = 0; i < face.corners.count; ++i) {
      Vec3 p = toCamera.rotate(scaleEach(face.corners.corners[i], scale)) + offset;
      anyInRange = anyInRange || (p.z >= view.nearClip() && p.z <= view.farClip());
      centre += p;
      corners.add(p);
    }
    if (!anyInRange) continue;
    centre = centre * (1.0f / static_cast<float>(corners.count));
    Vec3 worldNormal = rotation.rotate(inverseScaled(face.normal, scale));
    Vec3 cameraNormal = cameraRotation_.inverse().rotate(worldNormal);
    if (dot(cameraNormal, corners.corners[0]) >= 0) {
      if (!face.twoSided) continue;
      worldNormal = -worldNormal;
    }
    float distance = centre.length();
    addFace(view, corners, distance, shading.shade(*mesh.material, worldNormal, distance));
  }
}

void SceneRenderer::addFace(const CameraView& view, const Polygon3& cameraCorners, float depth, Color color) {
  Polygon3 visible = clipNear(cameraCorners, view.nearClip());
  if (visible.count < 3) return;
  Polygon2 screen;
  for (int i = 0; i < visible.count; ++i) screen.add(view.project(visible.corners[i]));
  screen = clipToRect(screen, 0, 0, viewportWidth_, viewportHeight_);
  if (screen.count < 3) return;
  faces_.push_back({depth, toSdlColor(color), static_cast<int>(corners_.size()), screen.count});
  corners_.insert(corners_.end(), screen.corners.begin(), screen.corners.begin() + screen.count);
}

void SceneRenderer::paint(SDL_Rect viewport) {
  std::stable_sort(faces_.begin(), faces_.end(), [](const ScreenFace& a, const ScreenFace& b) { return a.depth > b.depth; });
  vertices_.clear();
  indices_.clear();
  for (const ScreenFace& face : faces_) {
    int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < face.cornerCount; ++i) {
      Vec2 p = corners_[face.firstCorner + i];
      vertices_.push_back({{p.x + viewport.x, p.y + viewport.y}, face.color, {0, 0}});
    }
    for (int i = 1; i + 1 < face.cornerCount; ++i) {
      indices_.push_back(first);
      indices_.push_back(first + i);
      indices_.push_back(first + i + 1);
    }
  }
  lastFaceCount_ += faces_.size();
  if (indices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace ot
