#include "scenes/content/menu_road.h"

#include "platform/engine/material_library.h"
#include "scenes/content/mesh_piece.h"

namespace ot {
namespace {

constexpr float kRoadStart = -100;
constexpr float kRoadLength = 6000;  // ten minutes of the backdrop car's drive
constexpr float kRoadPiece = 200;
constexpr float kRoadWidth = 12;
constexpr int kBlocksPerSide = 40;
constexpr float kBlockSpacing = 60;

// Block heights vary in a fixed pattern, so every menu looks the same.
float blockHeight(int i) { return 6.0f + static_cast<float>((i * 7) % 5) * 4.0f; }

}  // namespace

void buildMenuRoad(GameObject* parent, MaterialLibrary& materials) {
  Material* asphalt = sharedMaterial(materials, "MenuRoad", {0.20f, 0.20f, 0.22f, 1});
  Material* paint = sharedMaterial(materials, "LaneMark", {0.92f, 0.92f, 0.88f, 1});
  Material* block = sharedMaterial(materials, "MenuBlock", {0.42f, 0.45f, 0.52f, 1});
  Material* window = sharedMaterial(materials, "MenuWindows", {1.0f, 0.85f, 0.45f, 1}, true);
  GameObject* road = parent->createChild("MenuRoad");
  // In short lengths: a face reaching from behind the camera to beyond its far plane would
  // have no corner in view and be dropped.
  for (float z = kRoadStart; z < kRoadLength; z += kRoadPiece) {
    const float middle = z + kRoadPiece / 2;
    addPiece(road, "Asphalt", MeshKind::Box, asphalt, {{0, -0.05f, middle}, {kRoadWidth, 0.1f, kRoadPiece}});
    for (float x : {-5.6f, -1.9f, 1.9f, 5.6f})
      addPiece(road, "Line", MeshKind::Box, paint, {{x, 0.01f, middle}, {0.15f, 0.02f, kRoadPiece}});
  }
  for (int i = 0; i < kBlocksPerSide; ++i) {
    const float z = static_cast<float>(i) * kBlockSpacing;
    for (float side : {-1.0f, 1.0f}) {
      const float h = blockHeight(i + (side > 0 ? 2 : 0));
      const float x = side * (kRoadWidth / 2 + 9);
      addPiece(road, "Block", MeshKind::Box, block, {{x, h / 2, z}, {12, h, 18}});
      addPiece(road, "Windows", MeshKind::Box, window, {{x - side * 6.05f, h * 0.6f, z}, {0.05f, h * 0.5f, 14}});
    }
  }
}

}  // namespace ot
