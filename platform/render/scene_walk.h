#pragma once
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene.h"

namespace ot {

// What every renderer reads of the scene the same way: the cameras, their sky and fog,
// and the meshes each one sees.
namespace sceneWalk {

// The enabled cameras that draw on the screen, lowest depth first (later ones draw over
// earlier ones).
std::vector<const Camera*> camerasInDepthOrder(const Engine& engine);
// The enabled cameras that draw into a texture (a mirror), drawn before the screen's.
std::vector<const Camera*> camerasIntoTextures(const Engine& engine);

// A camera kept across loads shows the active scene's sky and fog.
const RenderSettings& settingsFor(Engine& engine, const Camera& camera);

namespace detail {
template <class Visit>
void visitActiveObjects(GameObject& object, const Visit& visit) {
  if (!object.activeSelf() || object.destroyed()) return;
  visit(object);
  for (const auto& child : object.children()) visitActiveObjects(*child, visit);
}
}  // namespace detail

// Every enabled mesh renderer with a material that the camera's culling mask lets through,
// in the active scene and the objects kept across loads, in hierarchy order.
template <class Visit>
void forEachSeenMesh(Engine& engine, const Camera& camera, const Visit& visit) {
  for (Scene* scene : engine.scenes().loadedScenes())
    for (const auto& root : scene->roots())
      detail::visitActiveObjects(*root, [&](GameObject& object) {
        if (!camera.seesLayer(object.layer)) return;
        for (const auto& c : object.components())
          if (auto* mesh = dynamic_cast<const MeshRenderer*>(c.get()); mesh && mesh->enabled() && mesh->material)
            visit(*mesh);
      });
}

}  // namespace sceneWalk

}  // namespace ot
