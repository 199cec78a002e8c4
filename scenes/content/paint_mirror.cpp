#include "scenes/content/paint_mirror.h"

#include "platform/engine/mesh_renderer.h"

namespace ot {

void PaintMirror::lateUpdate() {
  const auto* body = getComponent<MeshRenderer>();
  if (!body) return;
  for (MeshRenderer* panel : panels) panel->material = body->material;
}

}  // namespace ot
