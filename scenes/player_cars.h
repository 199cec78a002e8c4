#pragma once
#include <vector>

#include "platform/engine/material.h"
#include "platform/racing/race_director.h"

namespace ot {

class Engine;

// The race director's twelve player cars, in catalogue order, and their top-speed lists.
std::vector<CarPrefab> playerCarPrefabs();
std::vector<float> playerCarBaseTopSpeeds();
std::vector<float> playerCarTopSpeedRanges();

// The material the spawned player car's body wears until a saved paint replaces it; the
// race UI tints it with the colour chosen in the garage.
Material* playerBodyMaterial(Engine& engine);

}  // namespace ot
