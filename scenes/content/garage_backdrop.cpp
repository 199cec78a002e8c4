#include "scenes/content/garage_backdrop.h"

#include <cmath>

#include "platform/engine/material_library.h"
#include "platform/engine/math.h"
#include "scenes/content/mesh_piece.h"

namespace ot {
namespace {

constexpr float kRoomHalf = 12;
constexpr float kRoomHeight = 7;
constexpr float kBackWallX = -9;
constexpr Vec3 kUpright{0, 0, 90};  // turns a cylinder's axis from x to y
constexpr float kFarSlabLength = 200;
constexpr int kRingSegments = 16;
constexpr float kRingRadius = 3.8f;

void addRoom(GameObject* room, MaterialLibrary& materials) {
  Material* floor = sharedMaterial(materials, "GarageFloor", {0.17f, 0.18f, 0.21f, 1});
  Material* wall = sharedMaterial(materials, "GarageWall", {0.25f, 0.27f, 0.32f, 1});
  Material* ceiling = sharedMaterial(materials, "GarageCeiling", {0.12f, 0.12f, 0.14f, 1});
  const float size = kRoomHalf * 2;
  // Floor and ceiling run far behind the back wall: the renderer sorts faces by their
  // centres, and a centre right under the car could paint them over the car's far side.
  const Vec3 slab{kFarSlabLength, 0.1f, size};
  const float slabX = kRoomHalf - kFarSlabLength / 2;
  addPiece(room, "Floor", MeshKind::Box, floor, {{slabX, -0.05f, 0}, slab});
  addPiece(room, "Ceiling", MeshKind::Box, ceiling, {{slabX, kRoomHeight, 0}, slab});
  addPiece(room, "BackWall", MeshKind::Box, wall, {{kBackWallX, kRoomHeight / 2, 0}, {0.2f, kRoomHeight, size}});
  addPiece(room, "FrontWall", MeshKind::Box, wall, {{kRoomHalf, kRoomHeight / 2, 0}, {0.2f, kRoomHeight, size}});
  for (float side : {-1.0f, 1.0f})
    addPiece(room, "SideWall", MeshKind::Box, wall,
             {{0, kRoomHeight / 2, side * kRoomHalf}, {size, kRoomHeight, 0.2f}});
}

// The turntable is drawn as a glowing ring of short segments, for the same reason the floor
// reaches far back: no big face may have its centre under the car.
void addTurntable(GameObject* room, MaterialLibrary& materials) {
  Material* glow = sharedMaterial(materials, "TurntableGlow", {0.10f, 0.80f, 1.00f, 1}, true);
  const float segment = 2 * kRingRadius * std::tan(kPi / kRingSegments) + 0.02f;
  for (int i = 0; i < kRingSegments; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / kRingSegments;
    const float radians = degrees * kPi / 180;
    addPiece(room, "TurntableRing", MeshKind::Box, glow,
             {{kRingRadius * std::sin(radians), kTurntableTop / 2, kRingRadius * std::cos(radians)},
              {segment, kTurntableTop, 0.25f},
              {0, degrees, 0}});
  }
}

void addLights(GameObject* room, MaterialLibrary& materials) {
  Material* light = sharedMaterial(materials, "GarageLight", {1.0f, 0.97f, 0.90f, 1}, true);
  Material* accent = sharedMaterial(materials, "GarageAccent", {1.0f, 0.50f, 0.10f, 1}, true);
  for (float z : {-4.0f, 0.0f, 4.0f})
    addPiece(room, "CeilingLight", MeshKind::Box, light, {{0, kRoomHeight - 0.12f, z}, {10, 0.05f, 0.4f}});
  addPiece(room, "WallBand", MeshKind::Box, accent, {{kBackWallX + 0.12f, 2.5f, 0}, {0.05f, 0.15f, 20}});
  addPiece(room, "Sign", MeshKind::Box, accent, {{kBackWallX + 0.12f, 4.6f, 0}, {0.05f, 1.2f, 6}});
}

void addProps(GameObject* room, MaterialLibrary& materials) {
  Material* rubber = sharedMaterial(materials, "Tyre", {0.05f, 0.05f, 0.05f, 1});
  Material* steel = sharedMaterial(materials, "ToolChest", {0.75f, 0.10f, 0.10f, 1});
  for (float z : {-8.5f, 8.5f}) {
    for (int i = 0; i < 4; ++i)
      addPiece(room, "TyreStack", MeshKind::Cylinder, rubber,
               {{kBackWallX + 1.2f, 0.15f + 0.3f * static_cast<float>(i), z}, {0.28f, 0.8f, 0.8f}, kUpright});
    addPiece(room, "ToolChest", MeshKind::Box, steel, {{kBackWallX + 1.0f, 0.6f, z * 0.75f}, {0.8f, 1.2f, 1.6f}});
  }
}

}  // namespace

void buildGarageBackdrop(GameObject* parent, MaterialLibrary& materials) {
  GameObject* room = parent->createChild("GarageRoom");
  addRoom(room, materials);
  addTurntable(room, materials);
  addLights(room, materials);
  addProps(room, materials);
}

}  // namespace ot
