#include "scenes/scene_builders.h"

namespace ot {

void buildMenuScene(Scene& scene) { scene.render.sky = {0.1f, 0.12f, 0.18f, 1}; }

}  // namespace ot
