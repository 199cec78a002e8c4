/*
 * Keeps the style tables for spoilers, hoods, neons and rims as plain data, which the builders
 * turn into meshes and materials. A row's position is its style index, so moving a row changes
 * what an item number looks like. Each function builds its table on the first call and returns a
 * reference to that same table afterwards. The arrays have a fixed size: an extra row fails to
 * compile, but a missing one is silently filled with zeros.
 */
#include "scenes/content/item_looks.h"

namespace ot {
namespace {

// These two finishes are shared by several rows, so changing one recolours spoilers and hoods
// together, and for chrome a rim too.
constexpr Color kCarbon{0.10f, 0.10f, 0.11f, 1};
constexpr Color kChrome{0.86f, 0.88f, 0.92f, 1};

}  // namespace

// The first number counts the raised blades: 2 for the twin deck, 3 for the rally wing. The boot
// lip and the ducktail have 0, and their second number is 0 as well.
const std::array<SpoilerLook, kItemStyles>& spoilerLooks() {
  static const std::array<SpoilerLook, kItemStyles> looks{{
      {0, 0.00f, 0.35f, 0.92f, 0.10f, false, kCarbon},                   // boot lip
      {1, 0.12f, 0.25f, 0.80f, 0.05f, false, kCarbon},                   // low blade
      {1, 0.35f, 0.35f, 0.95f, 0.05f, true, {0.05f, 0.05f, 0.05f, 1}},   // GT wing
      {1, 0.25f, 0.30f, 1.00f, 0.06f, true, {0.80f, 0.08f, 0.08f, 1}},   // wide red wing
      {2, 0.30f, 0.26f, 0.90f, 0.04f, true, kChrome},                    // twin deck
      {1, 0.48f, 0.28f, 0.85f, 0.05f, false, {0.95f, 0.95f, 0.95f, 1}},  // swan neck
      {0, 0.00f, 0.50f, 0.96f, 0.18f, false, {0.98f, 0.80f, 0.10f, 1}},  // tall ducktail
      {1, 0.20f, 0.18f, 0.90f, 0.03f, true, {0.15f, 0.35f, 0.90f, 1}},   // thin blue blade
      {1, 0.18f, 0.42f, 0.70f, 0.09f, true, {0.95f, 0.45f, 0.05f, 1}},   // chunky orange
      {3, 0.30f, 0.22f, 0.88f, 0.03f, true, {0.12f, 0.65f, 0.25f, 1}},   // rally triple deck
  }};
  return looks;
}

// The mesh kind picks a flat-topped box or a sloping wedge, and the number after it says how many
// copies the hood carries, such as 3 for the vents.
const std::array<HoodLook, kItemStyles>& hoodLooks() {
  static const std::array<HoodLook, kItemStyles> looks{{
      {MeshKind::Box, 1, 0.30f, 0.35f, 0.10f, kCarbon},                     // central scoop
      {MeshKind::Wedge, 1, 0.40f, 0.50f, 0.14f, kCarbon},                   // ramp scoop
      {MeshKind::Box, 2, 0.16f, 0.40f, 0.09f, kChrome},                     // twin scoops
      {MeshKind::Wedge, 1, 0.60f, 0.70f, 0.18f, {0.80f, 0.08f, 0.08f, 1}},  // power bulge
      {MeshKind::Box, 3, 0.08f, 0.45f, 0.05f, {0.04f, 0.04f, 0.04f, 1}},    // three vents
      {MeshKind::Box, 1, 0.70f, 0.60f, 0.06f, {0.95f, 0.95f, 0.95f, 1}},    // flat white panel
      {MeshKind::Box, 1, 0.18f, 0.20f, 0.26f, kChrome},                     // shaker scoop
      {MeshKind::Wedge, 2, 0.22f, 0.45f, 0.12f, {0.95f, 0.45f, 0.05f, 1}},  // twin ramps
      {MeshKind::Box, 1, 0.92f, 0.95f, 0.03f, {0.18f, 0.18f, 0.20f, 1}},    // carbon bonnet
      {MeshKind::Box, 2, 0.10f, 1.00f, 0.02f, {0.15f, 0.35f, 0.90f, 1}},    // racing stripes
  }};
  return looks;
}

const std::array<NeonLook, kItemStyles>& neonLooks() {
  static const std::array<NeonLook, kItemStyles> looks{{
      {NeonLayout::SideStrips, 0.05f, {0.10f, 0.95f, 1.00f, 1}},
      {NeonLayout::Plate, 0.02f, {1.00f, 0.15f, 0.85f, 1}},
      {NeonLayout::Ring, 0.04f, {0.40f, 1.00f, 0.20f, 1}},
      {NeonLayout::SideStrips, 0.08f, {1.00f, 0.10f, 0.10f, 1}},
      {NeonLayout::Plate, 0.02f, {0.15f, 0.30f, 1.00f, 1}},
      {NeonLayout::FrontAndRear, 0.06f, {1.00f, 0.95f, 0.15f, 1}},
      {NeonLayout::Ring, 0.06f, {1.00f, 0.55f, 0.05f, 1}},
      {NeonLayout::SideStrips, 0.04f, {0.65f, 0.20f, 1.00f, 1}},
      {NeonLayout::Plate, 0.02f, {1.00f, 1.00f, 1.00f, 1}},
      {NeonLayout::Ring, 0.05f, {1.00f, 0.45f, 0.70f, 1}},
  }};
  return looks;
}

// Each row gives the bar count, the rim's diameter as a share of the tyre's, the finish colour and
// the hub colour. On a tyre 0.60 m across, the first row's 0.62 makes a rim of about 0.37 m.
// Shares stay below 1 so that a band of tyre shows around the rim. Bars cross the full wheel, so 2
// make a cross and 0 leaves a plain disc.
const std::array<RimLook, kItemStyles>& rimLooks() {
  static const std::array<RimLook, kItemStyles> looks{{
      {3, 0.62f, {0.75f, 0.76f, 0.78f, 1}, {0.30f, 0.30f, 0.32f, 1}},  // silver five-spoke
      {3, 0.66f, {0.08f, 0.08f, 0.08f, 1}, {0.60f, 0.60f, 0.62f, 1}},  // black six-spoke
      {3, 0.60f, {0.85f, 0.68f, 0.20f, 1}, {0.20f, 0.20f, 0.20f, 1}},  // gold
      {5, 0.70f, kChrome, {0.86f, 0.88f, 0.92f, 1}},                   // chrome mesh
      {2, 0.60f, {0.96f, 0.96f, 0.96f, 1}, {0.10f, 0.10f, 0.10f, 1}},  // white
      {2, 0.66f, {0.80f, 0.08f, 0.08f, 1}, {0.95f, 0.95f, 0.95f, 1}},  // red cross
      {4, 0.68f, {0.70f, 0.45f, 0.22f, 1}, {0.25f, 0.18f, 0.10f, 1}},  // bronze
      {0, 0.64f, {0.30f, 0.32f, 0.35f, 1}, {0.70f, 0.70f, 0.72f, 1}},  // gunmetal disc
      {4, 0.62f, {0.15f, 0.35f, 0.90f, 1}, {0.90f, 0.90f, 0.90f, 1}},  // blue
      {6, 0.70f, {0.05f, 0.05f, 0.05f, 1}, {0.85f, 0.08f, 0.08f, 1}},  // black, red hub
  }};
  return looks;
}

}  // namespace ot
