#pragma once
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ot {

// The levels scene's target banner and label (LevelManager) on the race HUD, and Scriptt
// with the game-over canvas's main-menu button (NextLevel) and restart button (Restart).
void buildLevelHud(Scene& scene, GameObject& hudCanvas, GameObject& mainMenuButton, GameObject& restartButton);

}  // namespace ot
