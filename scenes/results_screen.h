#pragma once
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ot {

class Scoreboard;

// Lays out the results screen inside the race's game-over canvas and returns its
// Scoreboard (null until the results screen exists).
Scoreboard* buildResultsScreen(Scene& scene, GameObject& gameOverCanvas);

}  // namespace ot
