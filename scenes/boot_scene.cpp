#include "race/start_delay.h"
#include "scenes/scene_builders.h"

namespace ot {

void buildBootScene(Scene& scene) {
  scene.render.sky = {0.05f, 0.05f, 0.08f, 1};
  scene.createObject("StartDelay")->addComponent<StartDelay>();
}

}  // namespace ot
