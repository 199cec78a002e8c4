#include "scenes/content/car_body.h"

#include <algorithm>
#include <vector>

#include "platform/engine/material_library.h"
#include "scenes/content/mesh_piece.h"
#include "scenes/content/paint_mirror.h"

namespace ot {
namespace {

float noseHeight(const CarLook& look) { return std::min(0.15f, look.hullHeight * 0.25f); }
float windscreenLength(const CarLook& look) { return look.cabinHeight * 1.1f; }

// A painted slope rising `rise` above the hull over `run`, its high end at `highZ`, running
// towards `direction` (+1 the front, -1 the rear) within `room`. It is drawn as a taller
// wedge sunk into the hull: the renderer lays thinner wedges with the floors, under the
// hull that carries them.
constexpr float kSolidHeight = 0.6f;
PiecePlacement slopeOnHull(const BodyFrame& f, float width, float rise, float run, float highZ, float direction,
                           float room) {
  const float height = std::max(rise, kSolidHeight);
  const float length = std::min(run * height / rise, room);
  const Vec3 at{0, f.top + rise - height / 2, highZ + direction * length / 2};
  return {at, {width, height, length}, direction > 0 ? kRisingToTheRear : Vec3{}};
}

void addPaintedPanels(GameObject* panels, const CarLook& look, Material* paint, std::vector<MeshRenderer*>& out) {
  const BodyFrame f = bodyFrame(look);
  const float w = look.width;
  const float cabinW = w * look.cabinWidth;
  const float cabinBack = look.cabinShift - look.cabinLength / 2;
  auto panel = [&](const char* name, MeshKind mesh, const PiecePlacement& at) {
    out.push_back(addPiece(panels, name, mesh, paint, at)->getComponent<MeshRenderer>());
  };
  const float front = look.length / 2;
  const float hoodRoom = std::max(0.1f, front - f.hoodStart);
  panel("HoodSlope", MeshKind::Wedge,
        slopeOnHull(f, w * 0.94f, noseHeight(look), std::min(look.noseLength, hoodRoom), f.hoodStart, 1, hoodRoom));
  panel("Roof", MeshKind::Box,
        onItsSide({{0, f.cabinTop + 0.025f, look.cabinShift}, {cabinW * 0.96f, 0.05f, look.cabinLength * 0.85f}}));
  if (look.tailLength > 0) {
    const float room = cabinBack + look.length / 2;
    panel("Fastback", MeshKind::Wedge,
          slopeOnHull(f, cabinW, look.cabinHeight * 0.85f, look.tailLength, cabinBack, -1, room));
  }
  if (!look.pickupBed) return;
  const float bedLength = cabinBack + look.length / 2;
  const float bedZ = cabinBack - bedLength / 2;
  for (float side : {-1.0f, 1.0f})
    panel("BedWall", MeshKind::Box, {{side * (w / 2 - 0.04f), f.top + 0.2f, bedZ}, {0.08f, 0.4f, bedLength}});
  panel("Tailgate", MeshKind::Box, {{0, f.top + 0.2f, -look.length / 2 + 0.04f}, {w, 0.4f, 0.08f}});
}

void addGlass(GameObject* root, const CarLook& look, MaterialLibrary& materials) {
  Material* glass = sharedMaterial(materials, "CarGlass", {0.10f, 0.14f, 0.20f, 1});
  const BodyFrame f = bodyFrame(look);
  const float cabinW = look.width * look.cabinWidth;
  const float screen = windscreenLength(look);
  addPiece(root, "Cabin", MeshKind::Box, glass,
           {{0, f.top + look.cabinHeight / 2, look.cabinShift}, {cabinW, look.cabinHeight, look.cabinLength}});
  addPiece(root, "Windscreen", MeshKind::Wedge, glass,
           {{0, f.top + look.cabinHeight / 2, f.cabinFront + screen / 2},
            {cabinW, look.cabinHeight, screen},
            kRisingToTheRear});
}

// Lights and grille are centred strips: a face sorted by its centre then always lies in
// front of the hull face behind it, whatever the viewing angle.
void addTrimAndLights(GameObject* root, const CarLook& look, MaterialLibrary& materials) {
  Material* trim = sharedMaterial(materials, "CarTrim", {0.12f, 0.12f, 0.13f, 1});
  Material* head = sharedMaterial(materials, "HeadLight", {1.0f, 0.96f, 0.82f, 1}, true);
  Material* tail = sharedMaterial(materials, "TailLight", {0.95f, 0.05f, 0.05f, 1}, true);
  const float w = look.width;
  const float half = look.length / 2;
  const float lightY = look.rideHeight + look.hullHeight * 0.72f;
  for (float end : {-1.0f, 1.0f})
    addPiece(root, "Bumper", MeshKind::Box, trim,
             {{0, look.rideHeight + 0.1f, end * (half + 0.05f)}, {w * 1.01f, 0.2f, 0.1f}});
  addPiece(root, "Grille", MeshKind::Box, trim,
           {{0, look.rideHeight + look.hullHeight * 0.42f, half + 0.02f}, {w * 0.4f, look.hullHeight * 0.28f, 0.04f}});
  addPiece(root, "HeadLights", MeshKind::Box, head, {{0, lightY, half + 0.02f}, {w * 0.9f, 0.09f, 0.04f}});
  addPiece(root, "TailLights", MeshKind::Box, tail, {{0, lightY, -half - 0.02f}, {w * 0.9f, 0.08f, 0.04f}});
}

// The hull in three lengths, front and rear centred on their axles, so each wheel is
// sorted against the hull side right behind it. The middle one is the body.
GameObject* addHull(GameObject* root, const CarLook& look, Material* paint, std::vector<MeshRenderer*>& panels) {
  const float half = look.length / 2;
  const float split = std::clamp(look.wheelBase - half, 0.2f, half - 0.3f);
  const float y = look.rideHeight + look.hullHeight / 2;
  const Vec3 endSize{look.width, look.hullHeight, half - split};
  GameObject* body =
      addPiece(root, "Body", MeshKind::Box, paint, {{0, y, 0}, {look.width, look.hullHeight, split * 2}});
  for (float end : {-1.0f, 1.0f})
    panels.push_back(addPiece(root, end > 0 ? "HullFront" : "HullRear", MeshKind::Box, paint,
                              {{0, y, end * (split + half) / 2}, endSize})
                         ->getComponent<MeshRenderer>());
  return body;
}

}  // namespace

BodyFrame bodyFrame(const CarLook& look) {
  const float top = look.rideHeight + look.hullHeight;
  const float cabinFront = look.cabinShift + look.cabinLength / 2;
  return {top, cabinFront + windscreenLength(look), top + look.cabinHeight, cabinFront};
}

GameObject* buildCarBody(GameObject* root, const CarLook& look, Material* bodyMaterial, MaterialLibrary& materials) {
  std::vector<MeshRenderer*> panels;
  GameObject* body = addHull(root, look, bodyMaterial, panels);
  addPaintedPanels(root->createChild("Panels"), look, bodyMaterial, panels);
  body->addComponent<PaintMirror>()->panels = panels;
  addGlass(root, look, materials);
  addTrimAndLights(root, look, materials);
  return body;
}

}  // namespace ot
