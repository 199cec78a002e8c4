/*
 * Selects the cameras a frame draws and the render settings each one uses. The enabled cameras are
 * split by whether they have a target texture, so none lands in both lists.
 */
#include "platform/render/scene_walk.h"

#include <algorithm>

namespace ot::sceneWalk {

std::vector<const Camera*> camerasInDepthOrder(const Engine& engine) {
  std::vector<const Camera*> cameras;
  for (Camera* c : engine.activeCameras())
    if (c->enabled() && !c->targetTexture) cameras.push_back(c);
  // The sort is stable so that cameras of equal depth keep the engine's order.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

std::vector<const Camera*> camerasIntoTextures(const Engine& engine) {
  std::vector<const Camera*> cameras;
  for (Camera* c : engine.activeCameras())
    if (c->enabled() && c->targetTexture) cameras.push_back(c);
  return cameras;
}

const RenderSettings& settingsFor(Engine& engine, const Camera& camera) {
  const Scene* cameraScene = &camera.gameObject().scene();
  const Scene* active = engine.scenes().activeScene();
  // With no active scene, the camera's own scene supplies the settings.
  return cameraScene == active || !active ? cameraScene->render : active->render;
}

}  // namespace ot::sceneWalk
