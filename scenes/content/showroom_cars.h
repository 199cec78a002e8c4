#pragma once
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ot {

class MainMenuCarScript;

// A showroom car for the garage: the car model with its MainMenuCarScript (stat minima and
// maxima, item parents, paints). Created active, so it prepares and hides itself on the
// first frame. The car object is the script's gameObject().
MainMenuCarScript* buildShowroomCar(Scene& scene, GameObject* parent, int carIndex);

}  // namespace ot
