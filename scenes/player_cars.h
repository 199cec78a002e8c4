#pragma once
#include <vector>

#include "platform/racing/race_director.h"

namespace ot {

// The race director's twelve player cars, in catalogue order, and their top-speed lists.
std::vector<CarPrefab> playerCarPrefabs();
std::vector<float> playerCarBaseTopSpeeds();
std::vector<float> playerCarTopSpeedRanges();

}  // namespace ot
