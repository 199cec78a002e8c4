#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace ot {

// What lines the road of an environment.
enum class SceneryKind { Hills, Buildings, Forest, Desert, Snow, StreetLights, Coast };

// The look of one race scene: sky, fog, ground, road and what stands beside it.
struct Environment {
  std::string_view sceneName;
  std::string_view title;  // the environment's name, as every screen writes it
  Color sky;
  Color fog;
  float fogStart;
  float fogEnd;
  Color ground;
  Color road;
  Color laneMark;
  Color kerb;
  Color sceneryMain;    // trunks, walls, rocks
  Color sceneryAccent;  // crowns, windows, snow caps, lamps
  Color mountains;
  SceneryKind scenery;
  bool sceneryVariants;  // five scenery variants, one picked at random
};

// Every race scene in build-list order.
const std::vector<Environment>& environments();
// The environment of a scene, or null when the scene is no race scene.
const Environment* environmentFor(std::string_view sceneName);
// The name of the menu's environment 1..10 (its button, the daily card, the loading screen
// of its scene); empty for any other number.
std::string_view environmentName(int environment);

}  // namespace ot
