#pragma once
#include <vector>

#include "platform/engine/scene_manager.h"

namespace ot {

// Every scene of the game in build order, with the builder that lays it out.
std::vector<BuildEntry> gameBuildList();

}  // namespace ot
