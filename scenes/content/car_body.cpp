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

// The cabin is painted with its roof's edges chamfered, and a B-pillar and wing mirrors in
// the paint. Its paint must follow the body, so it counts among the panels.
void addCabin(GameObject* panels, const CarLook& look, Material* paint, std::vector<MeshRenderer*>& out) {
  const BodyFrame f = bodyFrame(look);
  const float cabinW = look.width * look.cabinWidth;
  const float h = look.cabinHeight;
  const float y = f.top + h / 2;
  auto panel = [&](const char* name, MeshKind mesh, const PiecePlacement& at) {
    out.push_back(addPiece(panels, name, mesh, paint, at)->getComponent<MeshRenderer>());
  };
  panel("Cabin", MeshKind::Bevelled, {{0, y, look.cabinShift}, {cabinW, h, look.cabinLength}});
  panel("Pillar", MeshKind::Box, {{0, y - h * 0.05f, look.cabinShift}, {cabinW + 0.04f, h * 0.52f, 0.09f}});
  for (float side : {-1.0f, 1.0f})
    panel("WingMirror", MeshKind::Box,
          {{side * (cabinW / 2 + 0.1f), f.top + 0.12f, f.cabinFront - 0.1f}, {0.14f, 0.1f, 0.12f}});
}

void addPaintedPanels(GameObject* panels, const CarLook& look, Material* paint, std::vector<MeshRenderer*>& out) {
  const BodyFrame f = bodyFrame(look);
  const float w = look.width;
  const float cabinBack = look.cabinShift - look.cabinLength / 2;
  auto panel = [&](const char* name, MeshKind mesh, const PiecePlacement& at) {
    out.push_back(addPiece(panels, name, mesh, paint, at)->getComponent<MeshRenderer>());
  };
  const float front = look.length / 2;
  const float hoodRoom = std::max(0.1f, front - f.hoodStart);
  panel("HoodSlope", MeshKind::Wedge,
        slopeOnHull(f, w * 0.94f, noseHeight(look), std::min(look.noseLength, hoodRoom), f.hoodStart, 1, hoodRoom));
  addCabin(panels, look, paint, out);
  if (!look.pickupBed) return;
  const float bedLength = cabinBack + look.length / 2;
  const float bedZ = cabinBack - bedLength / 2;
  for (float side : {-1.0f, 1.0f})
    panel("BedWall", MeshKind::Box, {{side * (w / 2 - 0.04f), f.top + 0.2f, bedZ}, {0.08f, 0.4f, bedLength}});
  panel("Tailgate", MeshKind::Box, {{0, f.top + 0.2f, -look.length / 2 + 0.04f}, {w, 0.4f, 0.08f}});
}

// The windows are bands centred on the cabin, so the painter's order lays the glass over
// the paint from every side; the paint left around them reads as pillars and roof rails.
// A fastback slopes down in glass.
void addGlass(GameObject* root, const CarLook& look, MaterialLibrary& materials) {
  Material* glass = sharedMaterial(materials, "CarGlass", {0.10f, 0.14f, 0.20f, 1});
  const BodyFrame f = bodyFrame(look);
  const float cabinW = look.width * look.cabinWidth;
  const float h = look.cabinHeight;
  const float screen = windscreenLength(look);
  const float y = f.top + h / 2;
  const float cabinBack = look.cabinShift - look.cabinLength / 2;
  addPiece(root, "SideGlass", MeshKind::Box, glass,
           {{0, y - h * 0.05f, look.cabinShift}, {cabinW + 0.02f, h * 0.5f, look.cabinLength * 0.86f}});
  addPiece(root, "Windscreen", MeshKind::Wedge, glass,
           {{0, y, f.cabinFront + screen / 2}, {cabinW, h, screen}, kRisingToTheRear});
  if (look.tailLength > 0) {
    const float room = cabinBack + look.length / 2;
    addPiece(root, "Fastback", MeshKind::Wedge, glass,
             slopeOnHull(f, cabinW, h * 0.85f, look.tailLength, cabinBack, -1, room));
    return;
  }
  addPiece(root, "RearWindow", MeshKind::Box, glass,
           {{0, y + h * 0.02f, cabinBack - 0.01f}, {cabinW * 0.78f, h * 0.55f, 0.02f}});
}

// Lights and grille are centred strips: a face sorted by its centre then always lies in
// front of the hull face behind it, whatever the viewing angle. A dark garnish over the
// middle of each lamp strip splits it into a left and a right cluster.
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
  for (float end : {-1.0f, 1.0f})
    asDetail(addPiece(root, "LightGarnish", MeshKind::Box, trim,
                      {{0, lightY, end * (half + 0.03f)}, {w * 0.52f, 0.12f, 0.04f}}));
}

// Dark wells behind the wheels and a door line, each centred on the hull piece it marks.
void addHullLines(GameObject* root, const CarLook& look, MaterialLibrary& materials) {
  Material* shadow = sharedMaterial(materials, "CarShadowLine", {0.04f, 0.04f, 0.05f, 1});
  const float w = look.width;
  const float y = look.rideHeight + look.hullHeight / 2;
  // From the sill up to a little over the tyre, short of the shoulder line.
  const float archTop = std::min(look.rideHeight + look.hullHeight * 0.85f, look.wheelRadius * 2 + 0.08f);
  const float archHeight = archTop - look.rideHeight;
  for (float axle : {-1.0f, 1.0f})
    asDetail(addPiece(root, "WheelArch", MeshKind::Box, shadow,
                      {{0, look.rideHeight + archHeight / 2, axle * look.wheelBase / 2},
                       {w + 0.01f, archHeight, look.wheelRadius * 2.3f}}));
  if (look.pickupBed) return;
  asDetail(
      addPiece(root, "DoorLine", MeshKind::Box, shadow, {{0, y, 0}, {w + 0.012f, look.hullHeight * 0.7f, 0.025f}}));
}

// Tail pipes under the rear bumper, spread across the back.
void addExhausts(GameObject* root, const CarLook& look, MaterialLibrary& materials) {
  Material* chrome = sharedMaterial(materials, "CarExhaust", {0.55f, 0.56f, 0.6f, 1});
  const float y = look.rideHeight * 0.45f + 0.04f;
  const float z = -look.length / 2 - 0.02f;
  for (int i = 0; i < look.exhausts; ++i) {
    const float pair = i < 2 ? 0.3f : 0.38f;
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float x = look.exhausts == 1 ? -0.3f * look.width : side * pair * look.width;
    asDetail(addPiece(root, "Exhaust", MeshKind::Cylinder, chrome, {{x, y, z}, {0.14f, 0.09f, 0.09f}, {0, 90, 0}}));
  }
}

// The hull in three lengths, front and rear centred on their axles, so each wheel is
// sorted against the hull side right behind it. The middle one is the body.
GameObject* addHull(GameObject* root, const CarLook& look, Material* paint, std::vector<MeshRenderer*>& panels) {
  const float half = look.length / 2;
  const float split = std::clamp(look.wheelBase - half, 0.2f, half - 0.3f);
  const float y = look.rideHeight + look.hullHeight / 2;
  const Vec3 endSize{look.width, look.hullHeight, half - split};
  GameObject* body =
      addPiece(root, "Body", MeshKind::Bevelled, paint, {{0, y, 0}, {look.width, look.hullHeight, split * 2}});
  for (float end : {-1.0f, 1.0f})
    panels.push_back(addPiece(root, end > 0 ? "HullFront" : "HullRear", MeshKind::Bevelled, paint,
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
  addHullLines(root, look, materials);
  addExhausts(root, look, materials);
  return body;
}

}  // namespace ot
