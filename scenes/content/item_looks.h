#pragma once
#include <array>

#include "platform/engine/math.h"
#include "platform/engine/mesh_renderer.h"

namespace ot {

inline constexpr int kItemStyles = 10;

// A rear wing on struts (decks > 0) or a lip moulded onto the boot (decks == 0).
struct SpoilerLook {
  int decks;
  float strutHeight;  // metres above the hull
  float depth;        // metres front to back
  float widthShare;   // of the car's width
  float thickness;
  bool endplates;
  Color color;
};

// Scoops, vents or panels on the hood: `count` pieces side by side.
struct HoodLook {
  MeshKind mesh;
  int count;
  float widthShare;   // of the car's width, each piece
  float lengthShare;  // of the hood's length
  float height;       // metres
  Color color;
};

enum class NeonLayout { SideStrips, Plate, Ring, FrontAndRear };

struct NeonLook {
  NeonLayout layout;
  float thickness;
  Color color;
};

// A rim: a dish inside the tyre with `bars` spokes across it (0: a solid disc) and a hub.
struct RimLook {
  int bars;
  float size;  // share of the tyre's diameter
  Color color;
  Color hub;
};

const std::array<SpoilerLook, kItemStyles>& spoilerLooks();
const std::array<HoodLook, kItemStyles>& hoodLooks();
const std::array<NeonLook, kItemStyles>& neonLooks();
const std::array<RimLook, kItemStyles>& rimLooks();

}  // namespace ot
