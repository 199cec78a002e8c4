#pragma once
#include "platform/engine/game_object.h"
#include "scenes/content/car_looks.h"

namespace ot {

class MaterialLibrary;

// Fill an item group with its ten styles in item order, each hidden, shaped to the car.
void buildHoodItems(GameObject* group, const CarLook& look, MaterialLibrary& materials);
void buildSpoilerItems(GameObject* group, const CarLook& look, MaterialLibrary& materials);
void buildNeonItems(GameObject* group, const CarLook& look, MaterialLibrary& materials);

}  // namespace ot
