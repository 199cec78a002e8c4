#include "scenes/player_cars.h"

namespace ot {

std::vector<CarPrefab> playerCarPrefabs() { return {}; }
std::vector<float> playerCarBaseTopSpeeds() { return {}; }
std::vector<float> playerCarTopSpeedRanges() { return {}; }

}  // namespace ot
