#include "scenes/race_world.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/engine/engine.h"
#include "race/envoirnment_spawning_levels.h"
#include "race/far_mountains.h"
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

struct RoadLook {
  Material* verge;
  Material* mark;
  Material* kerb;
  Material* centre;
};

RoadLook roadLook(Scene& scene, const Environment& environment) {
  MaterialLibrary& library = scene.engine().materials();
  std::string prefix = std::string(environment.sceneName) + "/";
  return {sharedMaterial(library, prefix + "Verge", environment.ground),
          sharedMaterial(library, prefix + "LaneMark", environment.laneMark),
          sharedMaterial(library, prefix + "Kerb", environment.kerb),
          sharedMaterial(library, prefix + "CentreLine", {0.98f, 0.78f, 0.15f, 1})};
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

void addRoadSurface(GameObject* segment, const RoadLook& look, const RoadLayout& road) {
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

void addFarMountains(Scene& scene, const Environment& environment, GameObject* mainCamera) {
  GameObject* range = scene.createObject("FarMountains");
  range->addComponent<FarMountains>()->cameraMain = mainCamera;
  Material* rock = sharedMaterial(scene.engine().materials(), std::string(environment.sceneName) + "/Mountains",
                                  environment.mountains);
  Random random(77);
  // Each peak is two wedges rising towards each other, so the range has a jagged outline.
  for (int i = 0; i < 11; ++i) {
    float height = random.range(22.0f, 55.0f);
    float halfWidth = random.range(35.0f, 60.0f);
    float x = -400 + static_cast<float>(i) * 80 + random.range(-20.0f, 20.0f);
    float z = random.range(0.0f, 60.0f);
    for (float side : {-1.0f, 1.0f})
      addPiece(range, "Peak" + std::to_string(i), MeshKind::Wedge, rock,
               PiecePlacement{{x + side * halfWidth / 2, height / 2, z}, {40, height, halfWidth}, {0, -side * 90, 0}});
  }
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
}

}  // namespace ot
