/*
 * Rewrites only the z of its own position each frame from the camera's, so x and y stay as they
 * were.
 */
#include "race/far_mountains.h"

#include "platform/engine/game_object.h"
#include "platform/engine/inspector.h"

namespace ot {

void FarMountains::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("cameraMain", cameraMain);
}

void FarMountains::update() {
  if (!cameraMain) return;
  Vec3 position = transform().position();
  position.z = cameraMain->transform().position().z + kAhead;
  transform().setPosition(position);
}

}  // namespace ot
