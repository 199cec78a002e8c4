#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "race/level_targets.h"

namespace ot {

// One level: the text its entry in the menu's level list shows, and the target the race
// judges with the label it writes. The two texts differ where the game's own label does.
struct Level {
  std::string_view menuText;
  LevelTarget race;
};

// The levels in order: level n is row n − 1.
std::span<const Level> levels();

// The race's targets in the same order, for the levels scene to hand to LevelManager.
std::vector<LevelTarget> raceLadder();

}  // namespace ot
