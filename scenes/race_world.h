#pragma once
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "scenes/content/environments.h"

namespace ot {

// Where the lanes of the road lie, taken from the traffic of the race.
struct RoadLayout {
  float halfWidth = 5.4f;
  float laneWidth = 3.6f;
  bool twoWay = false;
};

// The road with its lane marks and kerbs, the roadside scenery (or its five variants) and
// the far mountains that stay ahead of `mainCamera`.
void buildRaceWorld(Scene& scene, const Environment& environment, const RoadLayout& road, GameObject* mainCamera);

}  // namespace ot
