#pragma once
#include "platform/engine/scene.h"
#include "scenes/content/environments.h"

namespace ot {

// One race scene: the environment's road and scenery, traffic, the race director with the
// twelve player cars, the two race cameras, the HUD, the pause panel and the end-of-race
// canvas. The levels scene also gets the level HUD.
void buildRaceScene(Scene& scene, const Environment& environment);

}  // namespace ot
