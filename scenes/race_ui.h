#pragma once
#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ot {

class General;
class RaceDirector;

// The driving HUD: speed, distance, score, time-trial clock, pedals and steering buttons,
// the brake buttons of automatic gas, the camera and pause buttons.
GameObject* buildRaceHud(Scene& scene, RaceDirector& director, General& general);

// The pause panel (hidden until paused): resume, main menu, camera, quit with its
// confirmation panel, and the steering-control choice.
GameObject* buildPausePanel(Scene& scene, RaceDirector& director, General& general);

// The end-of-race canvas (hidden until the race ends): title, outcome icons, the results
// screen, and the main-menu and restart buttons.
struct EndCanvas {
  GameObject* canvas = nullptr;
  Button* mainMenuButton = nullptr;
  Button* restartButton = nullptr;
};
EndCanvas buildEndCanvas(Scene& scene, RaceDirector& director, General& general);

}  // namespace ot
