#pragma once
#include "platform/engine/scene.h"

namespace ot {

void buildBootScene(Scene& scene);
void buildMenuScene(Scene& scene);

}  // namespace ot
