#include "scenes/content/car_wheels.h"

#include <string>

#include "platform/engine/material_library.h"
#include "scenes/content/item_looks.h"
#include "scenes/content/mesh_piece.h"

namespace ot {
namespace {

// Rims sit in the tyre's own units, a little wider so their faces show beside it.
void addRim(GameObject* wheel, int style, MaterialLibrary& materials) {
  const RimLook& rim = rimLooks()[style];
  Material* finish = sharedMaterial(materials, "RimFinish" + std::to_string(style), rim.color);
  Material* dish = rim.bars > 0 ? sharedMaterial(materials, "RimDish", {0.16f, 0.16f, 0.17f, 1}) : finish;
  GameObject* item =
      addPiece(wheel, "Rim" + std::to_string(style + 1), MeshKind::Cylinder, dish, {{}, {1.08f, rim.size, rim.size}});
  for (int b = 0; b < rim.bars; ++b)
    asDetail(
        addPiece(item, "Spoke", MeshKind::Box, finish,
                 {{}, {1.04f, 0.14f, 0.96f}, {180.0f * static_cast<float>(b) / static_cast<float>(rim.bars), 0, 0}}));
  addPiece(item, "Hub", MeshKind::Cylinder, sharedMaterial(materials, "RimHub" + std::to_string(style), rim.hub),
           {{}, {1.1f, 0.28f, 0.28f}});
  // The tyre's sidewall, a grey ring around the rim, rides with each rim: the wheel's own
  // children are the ten rims and nothing else.
  constexpr float kSidewall = 0.86f;
  asDetail(addPiece(item, "Sidewall", MeshKind::Cylinder,
                    sharedMaterial(materials, "TyreSidewall", {0.13f, 0.13f, 0.14f, 1}),
                    {{}, {1.03f / 1.08f, kSidewall / rim.size, kSidewall / rim.size}}));
  item->setActive(style == 0);
}

}  // namespace

std::array<GameObject*, 4> buildWheels(GameObject* transforms, const CarLook& look, MaterialLibrary& materials) {
  Material* tyre = sharedMaterial(materials, "Tyre", {0.05f, 0.05f, 0.05f, 1});
  // Tyres stand a little proud of the hull so they are drawn over its sides.
  const float x = look.width / 2 - look.wheelWidth * 0.15f;
  const float z = look.wheelBase / 2;
  // The cylinder's axis runs along x, so the tyre's width goes first and its diameter fills y and
  // z. With the centre one radius up, the tyre just touches the ground plane.
  const Vec3 size{look.wheelWidth, look.wheelRadius * 2, look.wheelRadius * 2};
  const struct {
    const char* name;
    Vec3 at;
  } places[4] = {{"WheelFL", {-x, look.wheelRadius, z}},
                 {"WheelFR", {x, look.wheelRadius, z}},
                 {"WheelRL", {-x, look.wheelRadius, -z}},
                 {"WheelRR", {x, look.wheelRadius, -z}}};
  std::array<GameObject*, 4> wheels{};
  for (int w = 0; w < 4; ++w) {
    wheels[w] = addPiece(transforms, places[w].name, MeshKind::Cylinder, tyre, {places[w].at, size});
    for (int style = 0; style < kItemStyles; ++style) addRim(wheels[w], style, materials);
  }
  return wheels;
}

}  // namespace ot
