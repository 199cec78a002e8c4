/*
 * Builds small scenes of cameras and boxes and renders them to pixels for the tests. The helpers
 * create objects while a scene is being built, a snapshot draws the running engine, and a colour
 * check judges the sampled result.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/render/screenshot_writer.h"
#include "support/engine_fixture.h"

namespace ot::test {

// A camera at the origin looking along +z and helpers to place boxes; draw() renders the
// current frame into a software surface, with no display.
struct RenderScene {
  static Camera* addCamera(Scene& s, std::string name = "Camera", Vec3 at = {0, 1, 0}) {
    GameObject* o = s.createObject(std::move(name));
    o->transform().localPosition = at;
    return o->addComponent<Camera>();
  }
  static MeshRenderer* addBox(Scene& s, std::string name, Vec3 at, Material* material, Vec3 scale = {2, 2, 2},
                              MeshKind kind = MeshKind::Box) {
    GameObject* o = s.createObject(std::move(name));
    o->transform().localPosition = at;
    o->transform().localScale = scale;
    auto* mesh = o->addComponent<MeshRenderer>();
    mesh->mesh = kind;
    mesh->material = material;
    return mesh;
  }
};

class Snapshot {
 public:
  // A failed draw becomes an exception carrying the writer's message, so a caller can use the
  // result without testing for null.
  const OffscreenTarget& draw(Engine& engine) {
    std::string error;
    const OffscreenTarget* target = writer_.draw(engine, error);
    if (!target) throw std::runtime_error(error);
    return *target;
  }

 private:
  ScreenshotWriter writer_;
};

// The channel must exceed 0.3 and be more than twice the stronger of the other two. Mid grey fails
// for each channel, since 0.5 is not above 1.0. A letter other than r or g means blue.
inline bool isMostly(Color c, char channel) {
  float main = channel == 'r' ? c.r : channel == 'g' ? c.g : c.b;
  float others = channel == 'r' ? std::max(c.g, c.b) : channel == 'g' ? std::max(c.r, c.b) : std::max(c.r, c.g);
  return main > 0.3f && main > others * 2;
}

}  // namespace ot::test
