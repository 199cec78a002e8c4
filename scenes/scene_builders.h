#pragma once
#include "platform/engine/scene.h"

namespace ot {

void buildBootScene(Scene& scene);
void buildMenuScene(Scene& scene);
void buildLoadingScene(Scene& scene);
void buildLoadScreenScene(Scene& scene);
void buildCreditsScene(Scene& scene);
// The line the player sees while progress cannot be saved; in the menu and every race.
void buildSaveWarningBanner(Scene& scene);

}  // namespace ot
