#include "scenes/race_world.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/engine/engine.h"
#include "race/envoirnment_spawning_levels.h"
#include "race/far_mountains.h"
#include "race/precipitation.h"
#include "race/road_looper.h"
#include "scenes/content/mesh_piece.h"
#include "scenes/race_scenery.h"

namespace ot {

namespace {

constexpr int kSegments = 16;
constexpr float kSegmentLength = 40;
constexpr float kStartBehind = 80;  // the first segment begins this far behind the start line
constexpr float kDashLength = 4;
constexpr float kDashGap = 8;
// Faces are painted far to near by their centres, so nothing flat lies under the cars: the
// ground itself is the tarmac, and the land beside the road is a wide strip whose centre is
// far off to the side. Kerbs are cut short for the same reason.
constexpr float kVergeWidth = 400;
constexpr float kCentreLinePiece = 4;
constexpr float kKerbPiece = 8;

// Barriers stand beside the road, clear of the cars, so their pieces can be longer than the
// kerb's; every piece is one more mesh to sort each frame.
constexpr float kBarrierPiece = 20;

// What keeps cars on the road beyond the kerb: a steel rail on posts, a concrete wall in
// town, nothing in the open desert (the coast has its own sea rail).
enum class Barrier { None, SteelRail, ConcreteWall };

Barrier barrierOf(SceneryKind kind) {
  switch (kind) {
    case SceneryKind::Desert:
    case SceneryKind::Coast: return Barrier::None;
    case SceneryKind::Buildings: return Barrier::ConcreteWall;
    default: return Barrier::SteelRail;
  }
}

struct RoadLook {
  Material* verge;
  Material* mark;
  Material* kerb;
  Material* centre;
  Material* rail;
  Material* post;
  Material* sheen;  // wet patches on the tarmac; null on a dry road
  Material* bank;   // ploughed snow beyond the rail; null where none lies
  Barrier barrier;
};

Color mixed(Color a, Color b, float share) {
  return {a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share, 1};
}

RoadLook roadLook(Scene& scene, const Environment& environment) {
  MaterialLibrary& library = scene.engine().materials();
  std::string prefix = std::string(environment.sceneName) + "/";
  const bool wall = barrierOf(environment.scenery) == Barrier::ConcreteWall;
  const bool wet = environment.scenery == SceneryKind::Coast;
  return {
      sharedMaterial(library, prefix + "Verge", environment.ground),
      sharedMaterial(library, prefix + "LaneMark", environment.laneMark),
      sharedMaterial(library, prefix + "Kerb", environment.kerb),
      sharedMaterial(library, prefix + "CentreLine", {0.98f, 0.78f, 0.15f, 1}),
      sharedMaterial(library, prefix + "Barrier", wall ? Color{0.62f, 0.62f, 0.6f, 1} : Color{0.7f, 0.72f, 0.75f, 1}),
      sharedMaterial(library, prefix + "BarrierPost", {0.35f, 0.36f, 0.38f, 1}),
      wet ? sharedMaterial(library, prefix + "WetSheen", mixed(environment.road, environment.sky, 0.35f)) : nullptr,
      environment.scenery == SceneryKind::Snow ? sharedMaterial(library, prefix + "SnowBank", {0.9f, 0.93f, 0.97f, 1})
                                               : nullptr,
      environment.sceneryVariants ? Barrier::SteelRail : barrierOf(environment.scenery)};
}

GameObject* piece(GameObject* parent, const std::string& name, MeshKind mesh, Material* material, Vec3 position,
                  Vec3 scale) {
  return addPiece(parent, name, mesh, material, PiecePlacement{position, scale, {}});
}

void addLaneMarks(GameObject* segment, const RoadLook& look, const RoadLayout& road) {
  int lanes = static_cast<int>(std::lround(road.halfWidth * 2 / road.laneWidth));
  for (int boundary = 1; boundary < lanes; ++boundary) {
    float x = -road.halfWidth + static_cast<float>(boundary) * road.laneWidth;
    bool centre = road.twoWay && boundary * 2 == lanes;
    if (centre) {
      for (float z = 0; z < kSegmentLength; z += kCentreLinePiece)
        piece(segment, "CentreLine", MeshKind::Quad, look.centre, {x, 0.03f, z + kCentreLinePiece / 2},
              {0.3f, 1, kCentreLinePiece});
      continue;
    }
    for (float z = 0; z < kSegmentLength; z += kDashLength + kDashGap)
      piece(segment, "Dash", MeshKind::Quad, look.mark, {x, 0.03f, z + kDashLength / 2}, {0.18f, 1, kDashLength});
  }
}

// Solid lines mark the hard shoulder between the outer lanes and the kerb; flat on the
// tarmac, they are painted with the floors and may run the segment's whole length.
void addEdgeLines(GameObject* segment, const RoadLook& look, const RoadLayout& road) {
  for (float side : {-1.0f, 1.0f})
    piece(segment, "EdgeLine", MeshKind::Quad, look.mark, {side * (road.halfWidth + 0.1f), 0.03f, kSegmentLength / 2},
          {0.2f, 1, kSegmentLength});
}

void addBarriers(GameObject* segment, const RoadLook& look, const RoadLayout& road) {
  if (look.barrier == Barrier::None) return;
  const bool wall = look.barrier == Barrier::ConcreteWall;
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (road.halfWidth + 2.2f);
    for (float z = 0; z < kSegmentLength; z += kBarrierPiece) {
      const float mid = z + kBarrierPiece / 2;
      if (wall) {
        piece(segment, "Wall", MeshKind::Bevelled, look.rail, {x, 0.45f, mid}, {0.6f, 0.9f, kBarrierPiece});
        continue;
      }
      piece(segment, "Rail", MeshKind::Box, look.rail, {x, 0.62f, mid}, {0.12f, 0.32f, kBarrierPiece});
      asDetail(piece(segment, "Post", MeshKind::Box, look.post, {x + side * 0.12f, 0.35f, mid}, {0.12f, 0.7f, 0.14f}));
      if (look.bank)
        piece(segment, "SnowBank", MeshKind::Bevelled, look.bank, {x + side * 1.4f, 0.4f, mid},
              {2.2f, 0.8f, kBarrierPiece});
    }
  }
}

// Rain leaves darker, shinier patches along the lanes: a few long flat pieces of sky-tinted
// tarmac, the same in every segment.
void addWetSheen(GameObject* segment, const RoadLook& look, const RoadLayout& road) {
  if (!look.sheen) return;
  for (float x : {-0.55f, 0.1f, 0.6f})
    piece(segment, "WetSheen", MeshKind::Quad, look.sheen,
          {x * road.halfWidth, 0.02f, kSegmentLength * (0.3f + x * 0.2f)}, {road.laneWidth * 0.6f, 1, 9});
}

void addRoadSurface(GameObject* segment, const RoadLook& look, const RoadLayout& road) {
  addWetSheen(segment, look, road);
  addEdgeLines(segment, look, road);
  addBarriers(segment, look, road);
  for (float side : {-1.0f, 1.0f}) {
    float inner = road.halfWidth + 1.0f;
    piece(segment, "Verge", MeshKind::Quad, look.verge, {side * (inner + kVergeWidth / 2), 0.01f, kSegmentLength / 2},
          {kVergeWidth, 1, kSegmentLength});
    for (float z = 0; z < kSegmentLength; z += kKerbPiece)
      piece(segment, "Kerb", MeshKind::Box, look.kerb, {side * (road.halfWidth + 0.8f), 0.15f, z + kKerbPiece / 2},
            {0.4f, 0.3f, kKerbPiece});
  }
  addLaneMarks(segment, look, road);
}

// A looping strip of segments; `fill` dresses each one.
template <class Fill>
GameObject* addLoop(Scene& scene, std::string name, Fill fill) {
  GameObject* root = scene.createObject(std::move(name));
  auto* looper = root->addComponent<RoadLooper>();
  looper->segmentLength = kSegmentLength;
  for (int i = 0; i < kSegments; ++i) {
    GameObject* segment = root->createChild("Segment" + std::to_string(i));
    segment->transform().localPosition = {0, 0, static_cast<float>(i) * kSegmentLength - kStartBehind};
    fill(segment, i);
    looper->segments.push_back(segment);
  }
  return root;
}

GameObject* addScenery(Scene& scene, const Environment& environment, SceneryKind kind, const RoadLayout& road,
                       std::string name) {
  SceneryStyle style = sceneryStyle(scene, environment, kind);
  // Scenery has its own generator so the traffic of a seed does not depend on it.
  Random random(1000 + static_cast<uint64_t>(kind));
  return addLoop(scene, std::move(name), [&](GameObject* segment, int) {
    addSegmentScenery(segment, style, road.halfWidth + 1, kSegmentLength, random);
  });
}

// The levels scene shows one of five looks of its roadside, picked when the scene is made.
void addSceneryVariants(Scene& scene, const Environment& environment, const RoadLayout& road) {
  constexpr std::array<SceneryKind, EnvoirnmentSpawningLevels::kVariants> kinds{
      SceneryKind::Hills, SceneryKind::Forest, SceneryKind::Desert, SceneryKind::Snow, SceneryKind::Buildings};
  GameObject* spawner = scene.createObject("EnvironmentVariants");
  auto* levels = spawner->addComponent<EnvoirnmentSpawningLevels>();
  for (size_t i = 0; i < kinds.size(); ++i) {
    GameObject* variant = addScenery(scene, environment, kinds[i], road, "Variant" + std::to_string(i));
    variant->setParent(spawner);
    variant->setActive(false);
    levels->envoirnment.push_back(variant);
  }
}

// Two ranges of peaks, the farther one taller and paler in the haze, and a town's skyline
// in front of them where the road runs through one.
void addFarMountains(Scene& scene, const Environment& environment, GameObject* mainCamera) {
  GameObject* range = scene.createObject("FarMountains");
  range->addComponent<FarMountains>()->cameraMain = mainCamera;
  MaterialLibrary& library = scene.engine().materials();
  const std::string prefix = std::string(environment.sceneName) + "/";
  Random random(77);
  struct Layer {
    const char* name;
    Color color;
    float height, ahead;
  };
  const Layer layers[] = {{"Mountains", environment.mountains, 1, 0},
                          {"FarMountains", mixed(environment.mountains, environment.fog, 0.45f), 1.6f, 140}};
  for (const Layer& layer : layers) {
    Material* rock = sharedMaterial(library, prefix + layer.name, layer.color);
    // Each peak is two wedges rising towards each other, so the range has a jagged outline.
    for (int i = 0; i < 11; ++i) {
      float height = random.range(22.0f, 55.0f) * layer.height;
      float halfWidth = random.range(35.0f, 60.0f);
      float x = -400 + static_cast<float>(i) * 80 + random.range(-20.0f, 20.0f);
      float z = random.range(0.0f, 60.0f) + layer.ahead;
      for (float side : {-1.0f, 1.0f})
        addPiece(
            range, "Peak" + std::to_string(i), MeshKind::Wedge, rock,
            PiecePlacement{{x + side * halfWidth / 2, height / 2, z}, {40, height, halfWidth}, {0, -side * 90, 0}});
    }
  }
  if (environment.scenery != SceneryKind::Buildings) return;
  Material* skyline =
      sharedMaterial(library, prefix + "Skyline", mixed(environment.sceneryMain, environment.fog, 0.5f));
  for (int i = 0; i < 14; ++i) {
    const float height = random.range(40.0f, 110.0f);
    const float x = -260 + static_cast<float>(i) * 40 + random.range(-8.0f, 8.0f);
    addPiece(
        range, "Tower" + std::to_string(i), MeshKind::Box, skyline,
        PiecePlacement{{x, height / 2, -40 + random.range(0.0f, 30.0f)}, {random.range(16.0f, 30.0f), height, 20}});
  }
}

// Rain on the coast, snow in the pass, falling ahead of the race camera.
void addPrecipitation(Scene& scene, const Environment& environment, GameObject* mainCamera) {
  const bool snow = environment.scenery == SceneryKind::Snow;
  if (!snow && environment.scenery != SceneryKind::Coast) return;
  auto* fall = scene.createObject(snow ? "Snowfall" : "Rain")->addComponent<Precipitation>();
  fall->cameraMain = mainCamera;
  MaterialLibrary& library = scene.engine().materials();
  const std::string prefix = std::string(environment.sceneName) + "/";
  if (snow) {
    fall->material = sharedMaterial(library, prefix + "Snowflake", {0.97f, 0.98f, 1, 1}, true);
    fall->count = 90;
    fall->fallSpeed = 2.2f;
    fall->drift = 1.2f;
    fall->pieceSize = {0.09f, 0.09f, 0.09f};
    return;
  }
  fall->material = sharedMaterial(library, prefix + "RainDrop", {0.72f, 0.78f, 0.86f, 1});
  fall->count = 80;
}

}  // namespace

void buildRaceWorld(Scene& scene, const Environment& environment, const RoadLayout& road, GameObject* mainCamera) {
  scene.render.sky = environment.sky;
  scene.render.fog = environment.fog;
  scene.render.fogStart = environment.fogStart;
  scene.render.fogEnd = environment.fogEnd;
  scene.render.ground = environment.road;
  RoadLook look = roadLook(scene, environment);
  addLoop(scene, "Road", [&](GameObject* segment, int) { addRoadSurface(segment, look, road); });
  if (environment.sceneryVariants)
    addSceneryVariants(scene, environment, road);
  else
    addScenery(scene, environment, environment.scenery, road, "Scenery");
  addFarMountains(scene, environment, mainCamera);
  addPrecipitation(scene, environment, mainCamera);
}

}  // namespace ot
