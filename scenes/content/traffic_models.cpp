#include "scenes/content/traffic_models.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/engine/engine.h"
#include "scenes/content/mesh_piece.h"

namespace ot {

namespace {

// An upper box on the hull: a car's glass house, a van's or lorry's cab, a bus's saloon.
// Its side glass is a band centred on it, so the painter's order always lays the glass over
// the box; the box's own paint shows around the band as pillars and roof.
struct UpperBox {
  float length, height, shift;  // shift: centre ahead of the car's centre
  float glassShare;             // of the box's length; 0: no side windows
};

// One body type in metres. Every box stands on the hull's top.
struct TrafficBody {
  const char* name;
  float length, width, ride, hullHeight;
  float wheelRadius, wheelBase;
  UpperBox cabin;
  UpperBox load;     // a van's load box or a lorry's cargo box behind the cabin; length 0: none
  float nose;        // sloping bonnet before the cabin; 0: none
  bool dualRear;     // a second rear axle (lorries)
  bool paintedLoad;  // the load wears the paint rather than a plain white
  std::array<Color, kTrafficColours> paints;
};

// clang-format off
constexpr std::array<TrafficBody, kTrafficBodies> kBodies{{
    {"Hatchback", 3.95f, 1.74f, 0.18f, 0.58f, 0.31f, 2.50f, {2.30f, 0.62f, -0.70f, 0.80f}, {}, 0.9f, false, false,
     {{{0.80f, 0.12f, 0.10f, 1}, {0.95f, 0.95f, 0.93f, 1}, {0.15f, 0.40f, 0.75f, 1}, {0.30f, 0.65f, 0.30f, 1}}}},
    {"Saloon", 4.60f, 1.80f, 0.17f, 0.60f, 0.32f, 2.75f, {2.20f, 0.56f, -0.20f, 0.80f}, {}, 1.2f, false, false,
     {{{0.12f, 0.14f, 0.18f, 1}, {0.70f, 0.72f, 0.75f, 1}, {0.55f, 0.08f, 0.10f, 1}, {0.98f, 0.80f, 0.10f, 1}}}},
    {"Estate", 4.75f, 1.80f, 0.17f, 0.60f, 0.32f, 2.80f, {2.90f, 0.58f, -0.55f, 0.85f}, {}, 1.1f, false, false,
     {{{0.20f, 0.30f, 0.22f, 1}, {0.55f, 0.45f, 0.35f, 1}, {0.85f, 0.85f, 0.82f, 1}, {0.10f, 0.22f, 0.45f, 1}}}},
    {"SUV", 4.60f, 1.90f, 0.30f, 0.76f, 0.40f, 2.75f, {2.60f, 0.72f, -0.45f, 0.82f}, {}, 1.0f, false, false,
     {{{0.08f, 0.08f, 0.09f, 1}, {0.90f, 0.90f, 0.88f, 1}, {0.45f, 0.48f, 0.50f, 1}, {0.30f, 0.12f, 0.08f, 1}}}},
    {"Van", 5.00f, 1.95f, 0.28f, 0.70f, 0.36f, 3.10f, {1.50f, 1.15f, 0.80f, 0.70f}, {2.50f, 1.15f, -1.20f, 0}, 0.7f,
     false, true,
     {{{0.95f, 0.95f, 0.93f, 1}, {0.85f, 0.12f, 0.10f, 1}, {0.15f, 0.30f, 0.60f, 1}, {0.95f, 0.75f, 0.10f, 1}}}},
    {"Lorry", 5.90f, 2.20f, 0.35f, 0.40f, 0.48f, 3.50f, {1.60f, 1.70f, 2.05f, 0.55f}, {4.00f, 2.30f, -0.90f, 0}, 0,
     true, false,
     {{{0.20f, 0.35f, 0.70f, 1}, {0.80f, 0.10f, 0.10f, 1}, {0.95f, 0.95f, 0.93f, 1}, {0.15f, 0.45f, 0.25f, 1}}}},
    {"Bus", 6.40f, 2.35f, 0.30f, 0.90f, 0.46f, 3.90f, {6.30f, 1.55f, 0, 0.92f}, {}, 0, false, false,
     {{{0.90f, 0.20f, 0.12f, 1}, {0.98f, 0.80f, 0.12f, 1}, {0.20f, 0.45f, 0.75f, 1}, {0.92f, 0.92f, 0.90f, 1}}}},
}};
// clang-format on

struct TrafficLook {
  const TrafficBody& body;
  Material* paint;
  Material* glass;
  Material* trim;
  Material* rubber;
  Material* head;
  Material* tail;
  Material* cargo;
};

GameObject* piece(GameObject* parent, const char* name, MeshKind mesh, Material* material, Vec3 position, Vec3 scale,
                  Vec3 euler = {}) {
  return addPiece(parent, name, mesh, material, PiecePlacement{position, scale, euler});
}

float hullTop(const TrafficBody& b) { return b.ride + b.hullHeight; }

// The hull in three lengths, the ends centred on their axles, so each wheel sorts against
// the side right behind it.
void addHull(GameObject* model, const TrafficLook& look) {
  const TrafficBody& b = look.body;
  const float half = b.length / 2;
  const float split = b.wheelBase / 2;
  const float y = b.ride + b.hullHeight / 2;
  piece(model, "Hull", MeshKind::Bevelled, look.paint, {0, y, 0}, {b.width, b.hullHeight, split * 2});
  for (float end : {-1.0f, 1.0f})
    piece(model, end > 0 ? "HullFront" : "HullRear", MeshKind::Bevelled, look.paint, {0, y, end * (split + half) / 2},
          {b.width, b.hullHeight, half - split});
}

void addUpperBox(GameObject* model, const TrafficLook& look, const UpperBox& box, Material* material) {
  const TrafficBody& b = look.body;
  const float width = b.width * 0.94f;
  const Vec3 at{0, hullTop(b) + box.height / 2, box.shift};
  piece(model, "Upper", MeshKind::Bevelled, material, at, {width, box.height, box.length});
  if (box.glassShare <= 0) return;
  // The band ends where the roof's chamfer begins.
  piece(model, "SideGlass", MeshKind::Box, look.glass, at - Vec3{0, box.height * 0.05f, 0},
        {width + 0.02f, box.height * 0.5f, box.length * box.glassShare});
  const float front = box.shift + box.length / 2;
  piece(model, "Windscreen", MeshKind::Box, look.glass, {0, at.y + box.height * 0.08f, front + 0.01f},
        {width * 0.8f, box.height * 0.55f, 0.02f});
  // A load box behind the cabin hides its back.
  if (b.load.length > 0) return;
  piece(model, "RearWindow", MeshKind::Box, look.glass, {0, at.y + box.height * 0.1f, front - box.length - 0.01f},
        {width * 0.75f, box.height * 0.45f, 0.02f});
}

// Lights and trim are strips centred across the car (see the player cars): a dark garnish
// over the middle of each lamp strip splits it into a left and a right cluster.
void addEnds(GameObject* model, const TrafficLook& look) {
  const TrafficBody& b = look.body;
  const float half = b.length / 2;
  const float lampY = b.ride + b.hullHeight * 0.7f;
  for (float end : {-1.0f, 1.0f}) {
    const float face = end * half;
    asDetail(piece(model, "Bumper", MeshKind::Box, look.trim, {0, b.ride + 0.1f, face + end * 0.05f},
                   {b.width, 0.2f, 0.1f}));
    piece(model, end > 0 ? "HeadLights" : "TailLights", MeshKind::Box, end > 0 ? look.head : look.tail,
          {0, lampY, face + end * 0.02f}, {b.width * 0.86f, 0.14f, 0.04f});
    asDetail(piece(model, end > 0 ? "Grille" : "Garnish", MeshKind::Box, look.trim, {0, lampY, face + end * 0.03f},
                   {b.width * 0.5f, 0.2f, 0.04f}));
  }
}

// No wheel arches, only a dark plate behind each wheel: forty cars would pay for arches in
// faces, and the hull's ends, centred on the axles, already sort each wheel in front of the
// side behind it. Plate and wheel are a few pixels far away: there the plate goes and the
// wheel has half its sides.
void addWheels(GameObject* model, const TrafficLook& look) {
  const TrafficBody& b = look.body;
  const float r = b.wheelRadius;
  const float x = b.width / 2 - 0.1f;
  const float back = -b.wheelBase / 2;
  const float pair = b.dualRear ? 1.15f * r : 0;
  const std::array<float, 3> axles{b.wheelBase / 2, back + pair, back - pair};
  const size_t count = b.dualRear ? 3 : 2;
  for (size_t a = 0; a < count; ++a)
    for (float side : {-1.0f, 1.0f}) {
      asDetail(piece(model, "Arch", MeshKind::Box, look.trim,
                     {side * (b.width / 2 + 0.004f), b.ride + b.hullHeight * 0.4f, axles[a]},
                     {0.008f, b.hullHeight * 0.8f, r * 2.3f}));
      plainerFarAway(
          piece(model, "Wheel", MeshKind::Cylinder, look.rubber, {side * x, r, axles[a]}, {0.3f, r * 2, r * 2}),
          MeshKind::CoarseCylinder);
    }
}

void addNose(GameObject* model, const TrafficLook& look) {
  const TrafficBody& b = look.body;
  if (b.nose <= 0) return;
  const float front = b.length / 2;
  const float cabinFront = b.cabin.shift + b.cabin.length / 2;
  const float run = std::min(b.nose, front - cabinFront);
  const float rise = 0.12f;
  // A slope taller than the floors' thickness, sunk into the hull, so it sorts with the car.
  constexpr float kSolid = 0.6f;
  piece(model, "Bonnet", MeshKind::Wedge, look.paint, {0, hullTop(b) + rise - kSolid / 2, cabinFront + run / 2},
        {b.width * 0.9f, kSolid, run}, kRisingToTheRear);
}

GameObject* buildTrafficCar(Scene& scene, GameObject* parent, int style) {
  const size_t index = static_cast<size_t>(style < 0 ? 0 : style) % kTrafficStyles;
  const TrafficBody& body = kBodies[index % kTrafficBodies];
  const size_t colour = index / kTrafficBodies;
  MaterialLibrary& library = scene.engine().materials();
  const std::string prefix = std::string("Traffic/") + body.name + "/";
  Material* paint = sharedMaterial(library, prefix + "Paint" + std::to_string(colour), body.paints[colour]);
  const TrafficLook look{body,
                         paint,
                         sharedMaterial(library, "Traffic/Glass", {0.12f, 0.16f, 0.22f, 1}),
                         sharedMaterial(library, "Traffic/Trim", {0.07f, 0.07f, 0.08f, 1}),
                         sharedMaterial(library, "Traffic/Rubber", {0.06f, 0.06f, 0.06f, 1}),
                         sharedMaterial(library, "Traffic/HeadLight", {1, 0.97f, 0.85f, 1}, true),
                         sharedMaterial(library, "Traffic/TailLight", {0.85f, 0.08f, 0.08f, 1}, true),
                         body.paintedLoad ? paint : sharedMaterial(library, "Traffic/Cargo", {0.9f, 0.9f, 0.87f, 1})};
  GameObject* model = scene.createObject(body.name, parent);
  addHull(model, look);
  addNose(model, look);
  addUpperBox(model, look, body.cabin, look.paint);
  if (body.load.length > 0) addUpperBox(model, look, body.load, look.cargo);
  addEnds(model, look);
  addWheels(model, look);
  return model;
}

}  // namespace

TrafficPrefab trafficCarPrefab() { return buildTrafficCar; }

}  // namespace ot
