#include "scenes/level_hud.h"

namespace ot {

void buildLevelHud(Scene&, GameObject&, GameObject&, GameObject&) {}

}  // namespace ot
