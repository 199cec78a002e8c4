#pragma once
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ot {

// A showroom car for the garage: the car model with its MainMenuCarScript (stat minima and
// maxima, item lists). Created active, so it prepares and hides itself on the first frame.
GameObject* buildShowroomCar(Scene& scene, GameObject* parent, int carIndex);

}  // namespace ot
