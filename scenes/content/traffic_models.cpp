/*
 * Builds traffic cars from boxes and cylinders, driven by a table of looks. The prefab handed out
 * is the build function itself, which picks a row by style, stacks body and cabin, adds either a
 * cargo box or a window band, and finishes with wheels and lights. Materials come from the
 * engine's library by name, so cars of one style share their paint and all styles share glass,
 * rubber and lamps.
 */
#include "scenes/content/traffic_models.h"

#include <array>
#include <string>

#include "platform/engine/engine.h"
#include "scenes/content/mesh_piece.h"

namespace ot {

namespace {

struct TrafficLook {
  const char* name;
  Color paint;
  // Height of the body box alone, in metres; its underside sits 0.35 above the ground.
  float bodyHeight;
  float cabinLength;  // share of the length
  // Positive values move the cabin towards the nose: the box truck's 1.5 puts it at the front,
  // clear of the cargo.
  float cabinOffset;  // cabin centre along z
  float cabinHeight;
  bool boxCargo;  // a tall box behind the cab
};

constexpr std::array<TrafficLook, kTrafficStyles> kLooks{{
    {"Sedan", {0.75f, 0.12f, 0.12f, 1}, 0.7f, 0.45f, -0.2f, 0.55f, false},
    {"Hatchback", {0.15f, 0.35f, 0.75f, 1}, 0.72f, 0.5f, -0.5f, 0.6f, false},
    {"Van", {0.9f, 0.9f, 0.88f, 1}, 0.9f, 0.8f, -0.3f, 0.75f, false},
    {"Pickup", {0.2f, 0.45f, 0.25f, 1}, 0.8f, 0.3f, 0.3f, 0.6f, false},
    {"Taxi", {0.98f, 0.8f, 0.1f, 1}, 0.7f, 0.45f, -0.2f, 0.55f, false},
    {"BoxTruck", {0.5f, 0.5f, 0.55f, 1}, 0.9f, 0.25f, 1.5f, 0.8f, true},
}};

// All styles share this length and width; only heights, cabin and cargo differ.
constexpr float kLength = 4.5f;
constexpr float kWidth = 2.0f;

GameObject* piece(GameObject* parent, const std::string& name, MeshKind mesh, Material* material, Vec3 position,
                  Vec3 scale) {
  return addPiece(parent, name, mesh, material, PiecePlacement{position, scale, {}});
}

void addWheels(GameObject* model, Material* rubber) {
  // A wheel 0.7 high centred at 0.35 just touches the ground at y = 0.
  for (float x : {-0.85f, 0.85f})
    for (float z : {-1.45f, 1.45f})
      piece(model, "Wheel", MeshKind::Cylinder, rubber, {x, 0.35f, z}, {0.3f, 0.7f, 0.7f});
}

void addLights(GameObject* model, Material* front, Material* rear) {
  for (float x : {-0.7f, 0.7f}) {
    // Centred on the end face, so half of the lamp's 0.05 depth stands out of the body and stays
    // visible.
    piece(model, "HeadLight", MeshKind::Box, front, {x, 0.75f, kLength / 2}, {0.4f, 0.15f, 0.05f});
    piece(model, "TailLight", MeshKind::Box, rear, {x, 0.75f, -kLength / 2}, {0.4f, 0.15f, 0.05f});
  }
}

GameObject* buildTrafficCar(Scene& scene, GameObject* parent, int style) {
  // Style numbers past the table wrap round: with six looks, style 7 gives row 1, the hatchback.
  const TrafficLook& look = kLooks[static_cast<size_t>(style) % kLooks.size()];
  MaterialLibrary& library = scene.engine().materials();
  // Carries the look's name, so each style gets a paint of its own, such as "Traffic/Sedan/Paint".
  // Without it the first colour made would serve every style.
  std::string prefix = std::string("Traffic/") + look.name + "/";
  Material* paint = sharedMaterial(library, prefix + "Paint", look.paint);
  Material* glass = sharedMaterial(library, "Traffic/Glass", {0.15f, 0.2f, 0.28f, 1});
  GameObject* model = scene.createObject(look.name, parent);
  // Cabin and cargo stand on this height; for the sedan it is 0.35 + 0.7 = 1.05.
  float bodyTop = 0.35f + look.bodyHeight;
  piece(model, "Body", MeshKind::Box, paint, {0, 0.35f + look.bodyHeight / 2, 0}, {kWidth, look.bodyHeight, kLength});
  float cabinLength = kLength * look.cabinLength;
  // A truck's cab is made wholly of glass, as it gets no separate window piece below.
  Material* cabin = look.boxCargo ? glass : paint;
  piece(model, "Cabin", MeshKind::Box, cabin, {0, bodyTop + look.cabinHeight / 2, look.cabinOffset},
        {kWidth * 0.9f, look.cabinHeight, cabinLength});
  // The cargo spans z from about -2.06 to 0.86 and the truck's cab starts at about 0.94, so they
  // do not overlap. On other styles the glass is slightly wider than the cabin, 1.84 against 1.8,
  // so it shows as a band along both sides instead of being buried in the paint.
  if (look.boxCargo)
    piece(model, "Cargo", MeshKind::Box, sharedMaterial(library, prefix + "Cargo", {0.85f, 0.85f, 0.82f, 1}),
          {0, bodyTop + 0.8f, -0.6f}, {kWidth, 1.6f, kLength * 0.65f});
  else
    piece(model, "Windscreen", MeshKind::Box, glass, {0, bodyTop + look.cabinHeight / 2, look.cabinOffset + 0.02f},
          {kWidth * 0.92f, look.cabinHeight * 0.7f, cabinLength * 0.9f});
  addWheels(model, sharedMaterial(library, "Traffic/Rubber", {0.08f, 0.08f, 0.08f, 1}));
  addLights(model, sharedMaterial(library, "Traffic/HeadLight", {1, 0.97f, 0.85f, 1}, true),
            sharedMaterial(library, "Traffic/TailLight", {0.9f, 0.1f, 0.1f, 1}, true));
  return model;
}

}  // namespace

TrafficPrefab trafficCarPrefab() { return buildTrafficCar; }

}  // namespace ot
