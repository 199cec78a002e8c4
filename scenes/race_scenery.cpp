/*
 * Decorates road segments with simple pieces such as trees, towers, lamps or cliffs, according to
 * the environment's kind of scenery. A SceneryStyle is made first, holding the shared materials,
 * and is then passed in for each segment. For each side of the road addSegmentScenery draws a spot
 * and place picks the builder. Everything random comes from the one generator passed through, so
 * the order of the draws is part of the result: an extra draw shifts whatever follows.
 */
#include "scenes/race_scenery.h"

#include <string>

#include "platform/engine/engine.h"
#include "scenes/content/mesh_piece.h"

namespace ot {

namespace {

GameObject* piece(GameObject* parent, const std::string& name, MeshKind mesh, Material* material, Vec3 position,
                  Vec3 scale, Vec3 euler = {}) {
  return addPiece(parent, name, mesh, material, PiecePlacement{position, scale, euler});
}

// The style is held by reference, so a Spot must not outlive the style it was made from.
struct Spot {
  GameObject* segment;
  const SceneryStyle& style;
  float x;  // centre of the piece across the road
  float z;
  float side;  // -1 left of the road, 1 right
};

// The crown rests on top of the trunk: a height of 6 gives a trunk of 3, and a crown of 3 is then
// centred at 4.5. The total is half the height plus the crown.
void tree(const Spot& s, Random& random) {
  float height = random.range(4.0f, 7.0f);
  piece(s.segment, "Trunk", MeshKind::Box, s.style.main, {s.x, height * 0.25f, s.z}, {0.5f, height * 0.5f, 0.5f});
  float crown = random.range(2.5f, 3.8f);
  piece(s.segment, "Crown", MeshKind::Box, s.style.accent, {s.x, height * 0.5f + crown * 0.5f, s.z},
        {crown, crown, crown}, {0, random.range(0.0f, 45.0f), 0});
}

void pine(const Spot& s, Random& random, bool snowCap) {
  float height = random.range(7.0f, 11.0f);
  piece(s.segment, "Trunk", MeshKind::Box, s.style.main, {s.x, 1, s.z}, {0.45f, 2, 0.45f});
  for (int tier = 0; tier < 3; ++tier) {
    float width = 3.6f - static_cast<float>(tier) * 1.0f;
    // Tiers stack without gaps above the 2 high trunk. A height of 8 gives tiers 2 high with bases
    // at 2, 4 and 6 and widths 3.6, 2.6 and 1.6. Only the top one can take the snow.
    float y = 2 + static_cast<float>(tier) * height * 0.25f;
    Material* look = snowCap && tier == 2 ? s.style.glow : s.style.accent;
    piece(s.segment, "Tier" + std::to_string(tier), MeshKind::Box, look, {s.x, y + height * 0.125f, s.z},
          {width, height * 0.25f, width});
  }
}

void building(const Spot& s, Random& random) {
  float height = random.range(12.0f, 38.0f);
  float width = random.range(8.0f, 14.0f);
  // Moving the centre outwards by half the width keeps the wall facing the road at s.x, so a wide
  // tower never grows towards the road.
  float x = s.x + s.side * width * 0.5f;
  piece(s.segment, "Tower", MeshKind::Box, s.style.main, {x, height * 0.5f, s.z}, {width, height, 12});
  // Window bands stop 2 below the roof: a tower 20 high gets them at 4, 9 and 14. Each band is 0.1
  // thick and lies just outside the wall facing the road.
  for (float y = 4; y < height - 2; y += 5)
    piece(s.segment, "Windows", MeshKind::Box, s.style.glow, {x - s.side * (width * 0.5f + 0.05f), y, s.z},
          {0.1f, 1.4f, 10});
}

void cactus(const Spot& s, Random& random) {
  float height = random.range(2.5f, 4.5f);
  piece(s.segment, "Cactus", MeshKind::Box, s.style.accent, {s.x, height * 0.5f, s.z}, {0.6f, height, 0.6f});
  piece(s.segment, "Arm", MeshKind::Box, s.style.accent, {s.x + 0.6f, height * 0.6f, s.z}, {0.9f, 0.4f, 0.4f});
  float rock = random.range(1.5f, 3.5f);
  piece(s.segment, "Rock", MeshKind::Wedge, s.style.main, {s.x + s.side * 6, rock * 0.4f, s.z + 8},
        {rock * 1.6f, rock * 0.8f, rock}, {0, random.range(0.0f, 90.0f), 0});
}

// Now and then a flat-topped mesa stands far out in the desert.
void mesa(const Spot& s, Random& random) {
  const float height = random.range(14.0f, 26.0f);
  const float width = random.range(30.0f, 50.0f);
  // The near wall stands 60 beyond the spot whatever the width: 40 wide puts the centre at 80 and
  // the wall at 60.
  const float x = s.x + s.side * (60 + width / 2);
  piece(s.segment, "Mesa", MeshKind::Bevelled, s.style.main, {x, height / 2, s.z}, {width, height, 24});
  // Turned by 90 degrees, the foot is 12 deep across the road and 24 long beside it, so it spans
  // 48 to 60 beyond the spot and meets the mesa's wall along its full length.
  piece(s.segment, "MesaFoot", MeshKind::Wedge, s.style.main, {x - s.side * (width / 2 + 6), height * 0.2f, s.z},
        {24, height * 0.4f, 12}, {0, s.side * 90, 0});
}

void desert(const Spot& s, Random& random) {
  if (random.value() < 0.2f) return mesa(s, random);
  cactus(s, random);
}

void streetLight(const Spot& s, Random& random) {
  // The spot lies 4 to 9 beyond the edge, so the pole stands 0.5 to 5.5 beyond it, and the arm,
  // lamp and pool reach back towards the road.
  float poleX = s.x - s.side * 3.5f;
  piece(s.segment, "Pole", MeshKind::Box, s.style.main, {poleX, 4, s.z}, {0.25f, 8, 0.25f});
  piece(s.segment, "Arm", MeshKind::Box, s.style.main, {poleX - s.side * 1.2f, 8, s.z}, {2.4f, 0.2f, 0.25f});
  piece(s.segment, "Lamp", MeshKind::Box, s.style.glow, {poleX - s.side * 2.2f, 7.8f, s.z}, {0.9f, 0.25f, 0.5f});
  // The pool of light the lamp throws on the tarmac below it.
  piece(s.segment, "LampPool", MeshKind::Quad, s.style.pool, {poleX - s.side * 4, 0.025f, s.z}, {7, 1, 9});
  float height = random.range(6.0f, 16.0f);
  piece(s.segment, "Block", MeshKind::Box, s.style.main, {s.x + s.side * 10, height * 0.5f, s.z + 10},
        {10, height, 14});
  // The block's near wall is 5 beyond the spot; the lit strip is centred at 4.9 so that it shows
  // in front of it.
  piece(s.segment, "Lit", MeshKind::Box, s.style.glow, {s.x + s.side * 4.9f, height * 0.6f, s.z + 10}, {0.1f, 1.2f, 6});
}

// The two sides differ: sea and rail on the left, a cliff on the right. The sea reaches from the
// spot 120 outwards and covers 40 along the road from s.z.
void coast(const Spot& s, Random& random) {
  if (s.side < 0) {
    piece(s.segment, "Sea", MeshKind::Quad, s.style.accent, {s.x - 60, 0.05f, s.z + 20}, {120, 1, 40});
    piece(s.segment, "Rail", MeshKind::Box, s.style.main, {s.x + 2, 0.5f, s.z + 20}, {0.2f, 1, 40});
    return;
  }
  float height = random.range(6.0f, 18.0f);
  // The turn is opposite to that of a hill on the same side, so the wedge faces the other way.
  piece(s.segment, "Cliff", MeshKind::Wedge, s.style.main, {s.x + 8, height * 0.5f, s.z + 20}, {14, height, 22},
        {0, -90, 0});
}

void hill(const Spot& s, Random& random) {
  float height = random.range(4.0f, 10.0f);
  piece(s.segment, "Hill", MeshKind::Wedge, s.style.accent, {s.x + s.side * 22, height * 0.5f, s.z + 5},
        {30, height, 26}, {0, s.side * 90, 0});
}

// For mixed kinds one draw picks the builder first: hills are 30 percent of the Hills pieces, and
// trees are 25 percent of the Forest ones.
void place(const Spot& s, Random& random) {
  switch (s.style.kind) {
    case SceneryKind::Hills: return random.value() < 0.3f ? hill(s, random) : tree(s, random);
    case SceneryKind::Buildings: return building(s, random);
    case SceneryKind::Forest: return random.value() < 0.25f ? tree(s, random) : pine(s, random, false);
    case SceneryKind::Desert: return desert(s, random);
    case SceneryKind::Snow: return pine(s, random, true);
    case SceneryKind::StreetLights: return streetLight(s, random);
    case SceneryKind::Coast: return coast(s, random);
  }
}

int piecesPerSide(SceneryKind kind) {
  switch (kind) {
    case SceneryKind::Forest: return 4;
    case SceneryKind::Buildings:
    case SceneryKind::Coast: return 1;
    default: return 2;
  }
}

}  // namespace

SceneryStyle sceneryStyle(Scene& scene, const Environment& environment, SceneryKind kind) {
  MaterialLibrary& library = scene.engine().materials();
  // Scene name and kind keep the materials of different environments and kinds apart in the shared
  // library.
  std::string prefix = std::string(environment.sceneName) + "/" + std::to_string(static_cast<int>(kind)) + "/";
  Color accent = environment.sceneryAccent;
  if (kind == SceneryKind::Coast) accent = {0.12f, 0.3f, 0.45f, 1};
  bool lit = kind == SceneryKind::Buildings || kind == SceneryKind::StreetLights;
  Color glow = lit ? environment.sceneryAccent : Color{0.97f, 0.98f, 1, 1};
  const Color r = environment.road;
  // The lamp pool is the road colour moved 22 percent towards the glow: a channel of 0.2 with a
  // glow of 1.0 becomes 0.376.
  const Color pool{r.r + (glow.r - r.r) * 0.22f, r.g + (glow.g - r.g) * 0.22f, r.b + (glow.b - r.b) * 0.22f, 1};
  return {kind, sharedMaterial(library, prefix + "Main", environment.sceneryMain),
          sharedMaterial(library, prefix + "Accent", accent), sharedMaterial(library, prefix + "Glow", glow, lit),
          sharedMaterial(library, prefix + "LampPool", pool)};
}

void addSegmentScenery(GameObject* segment, const SceneryStyle& style, float edge, float length, Random& random) {
  int count = piecesPerSide(style.kind);
  for (float side : {-1.0f, 1.0f})
    for (int i = 0; i < count; ++i) {
      // Each piece keeps to the middle 80 percent of its own slot, so neighbours never share a
      // place. With a length of 40 and two pieces, the second falls between 22 and 38.
      float z = (static_cast<float>(i) + random.range(0.1f, 0.9f)) * length / static_cast<float>(count);
      float x = side * (edge + random.range(4.0f, 9.0f));
      place({segment, style, x, z, side}, random);
    }
}

}  // namespace ot
