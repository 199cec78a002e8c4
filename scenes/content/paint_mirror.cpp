/*
 * Copies the body renderer's current material to the listed panels on each late update; start must
 * have found that renderer first, otherwise nothing is copied.
 */
#include "scenes/content/paint_mirror.h"

#include "platform/engine/mesh_renderer.h"

namespace ot {

void PaintMirror::start() { body_ = getComponent<MeshRenderer>(); }

void PaintMirror::lateUpdate() {
  if (!body_) return;
  for (MeshRenderer* panel : panels) panel->material = body_->material;
}

}  // namespace ot
