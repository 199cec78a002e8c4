#pragma once
#include <array>

#include "platform/engine/game_object.h"
#include "scenes/content/car_looks.h"

namespace ot {

class MaterialLibrary;

// The four wheels under `transforms`, in the order front left, front right, rear left,
// rear right; each is a tyre whose ten children are the rim styles, rim 1 shown.
std::array<GameObject*, 4> buildWheels(GameObject* transforms, const CarLook& look, MaterialLibrary& materials);

}  // namespace ot
