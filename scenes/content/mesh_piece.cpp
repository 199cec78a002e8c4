/*
 * Builds models out of child objects that each draw one mesh, and adjusts such pieces afterwards.
 * The helpers that change a piece return it, so calls can be nested around addPiece. Materials are
 * shared by name through the library, so pieces asking for the same name get the same one.
 */
#include "scenes/content/mesh_piece.h"

#include "platform/engine/material_library.h"

namespace ot {

GameObject* addPiece(GameObject* parent, std::string name, MeshKind mesh, Material* material,
                     const PiecePlacement& placement) {
  GameObject* piece = parent->createChild(std::move(name));
  piece->transform().localPosition = placement.position;
  piece->transform().localScale = placement.scale;
  piece->transform().setLocalEulerAngles(placement.euler);
  auto* renderer = piece->addComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->material = material;
  return piece;
}

}  // namespace ot

namespace ot {

GameObject* asDetail(GameObject* piece) {
  // A piece without a renderer passes through unchanged.
  if (auto* renderer = piece->getComponent<MeshRenderer>()) renderer->drawDistance = kDetailDistance;
  return piece;
}

GameObject* plainerFarAway(GameObject* piece, MeshKind farMesh) {
  if (auto* renderer = piece->getComponent<MeshRenderer>()) {
    renderer->farDistance = kDetailDistance;
    renderer->farMesh = farMesh;
  }
  return piece;
}

Material* sharedMaterial(MaterialLibrary& materials, const std::string& name, Color color, bool emissive) {
  // Must be asked before get, which creates a missing material; afterwards every name would look
  // old and emissive would never be set.
  const bool isNew = materials.find(name) == nullptr;
  Material* material = materials.get(name, color);
  if (isNew) material->emissive = emissive;
  return material;
}

}  // namespace ot

namespace ot {

// A size of 2 by 0.1 becomes 0.1 by 2, and the added 90 degrees lays it flat again, so the box
// fills the same space.
PiecePlacement onItsSide(PiecePlacement flat) {
  return {flat.position, {flat.scale.y, flat.scale.x, flat.scale.z}, {flat.euler.x, flat.euler.y, flat.euler.z + 90}};
}

}  // namespace ot
