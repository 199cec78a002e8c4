/*
 * Builds the hoods, spoilers and neon strips a car can wear, one hidden child per style under the
 * given group. Each public builder walks the style table, creates the inactive item and has a
 * helper fill it with mesh pieces. Sizes and positions come from the car's own measurements, so
 * one style table fits cars of different shapes.
 */
#include "scenes/content/car_items.h"

#include <algorithm>
#include <string>

#include "platform/engine/material_library.h"
#include "scenes/content/car_body.h"
#include "scenes/content/item_looks.h"
#include "scenes/content/mesh_piece.h"

namespace ot {
namespace {

GameObject* hiddenItem(GameObject* group, const std::string& name) {
  GameObject* item = group->createChild(name);
  // The pieces added below it stay hidden too, until the item is made active.
  item->setActive(false);
  return item;
}

void addHood(GameObject* item, const HoodLook& hood, const CarLook& look, Material* finish) {
  const BodyFrame f = bodyFrame(look);
  const float front = look.length / 2;
  // The minimum keeps a scoop from shrinking to nothing, or below, on a car with hardly any hood.
  const float hoodLength = std::max(0.3f, front - f.hoodStart);
  const float z = (front + f.hoodStart) / 2;
  // Half the height is added because pieces are placed by their centre; the underside ends up 0.06
  // above the hull.
  const float y = f.top + 0.06f + hood.height / 2;
  const Vec3 size{look.width * hood.widthShare, hood.height, hoodLength * hood.lengthShare};
  for (int i = 0; i < hood.count; ++i) {
    // Spreads the scoops evenly about the middle: on a car 2 wide, one scoop sits at 0, two at
    // -0.25 and 0.25, three at -0.5, 0 and 0.5.
    const float x = (static_cast<float>(i) - static_cast<float>(hood.count - 1) / 2) * look.width * 0.25f;
    const PiecePlacement at{{x, y, z}, size, kRisingToTheRear};
    addPiece(item, "Scoop", hood.mesh, finish, hood.mesh == MeshKind::Box ? onItsSide(at) : at);
  }
}

void addWing(GameObject* item, const SpoilerLook& wing, const CarLook& look, Material* finish) {
  const float top = bodyFrame(look).top;
  const float width = look.width * wing.widthShare;
  // Puts the wing's rear edge 0.05 ahead of the end of the hull.
  const float z = -look.length / 2 + wing.depth / 2 + 0.05f;
  // No decks means a lip lying straight on the hull, so struts and endplates are skipped.
  if (wing.decks == 0) {
    addPiece(item, "Lip", MeshKind::Wedge, finish,
             {{0, top + wing.thickness / 2, z}, {width, wing.thickness, wing.depth}, kRisingToTheRear});
    return;
  }
  for (float side : {-1.0f, 1.0f})
    addPiece(item, "Strut", MeshKind::Box, finish,
             {{side * width * 0.3f, top + wing.strutHeight / 2, z}, {0.05f, wing.strutHeight, 0.08f}});
  constexpr float kDeckGap = 0.09f;
  for (int d = 0; d < wing.decks; ++d)
    addPiece(item, "Wing", MeshKind::Box, finish,
             onItsSide({{0, top + wing.strutHeight + kDeckGap * static_cast<float>(d), z},
                        {width, wing.thickness, wing.depth},
                        {-6, 0, 0}}));
  if (!wing.endplates) return;
  // Grows with the decks so the plates reach from 0.04 below the lowest deck's centre to 0.08
  // above the highest. Two decks give 0.21.
  const float plateHeight = 0.12f + kDeckGap * static_cast<float>(wing.decks - 1);
  for (float side : {-1.0f, 1.0f})
    addPiece(item, "Endplate", MeshKind::Box, finish,
             {{side * width / 2, top + wing.strutHeight + plateHeight / 2 - 0.04f, z},
              {0.03f, plateHeight, wing.depth * 1.05f}});
}

void addNeon(GameObject* item, const NeonLook& neon, const CarLook& look, Material* glow) {
  // A little under halfway from the ground to the hull's underside.
  const float y = look.rideHeight * 0.45f;
  const float w = look.width;
  const float l = look.length;
  const float t = neon.thickness;
  auto strip = [&](Vec3 at, Vec3 size) { addPiece(item, "Glow", MeshKind::Box, glow, {at, size}); };
  // Ring sets both flags and so gets four strips; Plate sets neither, and the loop below adds
  // nothing to its single piece.
  const bool sides = neon.layout == NeonLayout::SideStrips || neon.layout == NeonLayout::Ring;
  const bool ends = neon.layout == NeonLayout::FrontAndRear || neon.layout == NeonLayout::Ring;
  if (neon.layout == NeonLayout::Plate) strip({0, y, 0}, {w * 0.75f, t, l * 0.7f});
  for (float s : {-1.0f, 1.0f}) {
    if (sides) strip({s * w * 0.42f, y, 0}, {0.06f, t, l * 0.75f});
    if (ends) strip({0, y, s * l * 0.39f}, {w * 0.85f, t, 0.08f});
  }
}

}  // namespace

void buildHoodItems(GameObject* group, const CarLook& look, MaterialLibrary& materials) {
  // The group then stays without children. Neon has no such check, so every car given to
  // buildNeonItems() gets its styles.
  if (!look.hasHoodsAndSpoilers) return;
  for (int k = 0; k < kItemStyles; ++k) {
    const HoodLook& hood = hoodLooks()[k];
    // Item names count from 1 but finish names from 0: Hood1 wears HoodFinish0. The finish name
    // depends on the style alone, not on the car.
    addHood(hiddenItem(group, "Hood" + std::to_string(k + 1)), hood, look,
            sharedMaterial(materials, "HoodFinish" + std::to_string(k), hood.color));
  }
}

void buildSpoilerItems(GameObject* group, const CarLook& look, MaterialLibrary& materials) {
  if (!look.hasHoodsAndSpoilers) return;
  for (int k = 0; k < kItemStyles; ++k) {
    const SpoilerLook& wing = spoilerLooks()[k];
    addWing(hiddenItem(group, "Spoiler" + std::to_string(k + 1)), wing, look,
            sharedMaterial(materials, "SpoilerFinish" + std::to_string(k), wing.color));
  }
}

void buildNeonItems(GameObject* group, const CarLook& look, MaterialLibrary& materials) {
  for (int k = 0; k < kItemStyles; ++k) {
    const NeonLook& neon = neonLooks()[k];
    addNeon(hiddenItem(group, "Neon" + std::to_string(k + 1)), neon, look,
            sharedMaterial(materials, "NeonGlow" + std::to_string(k), neon.color, true));
  }
}

}  // namespace ot
