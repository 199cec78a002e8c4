#pragma once
#include "platform/engine/game_object.h"

namespace ot {

class MaterialLibrary;

// The long straight road behind the main menu, along +z from the parent's origin, with
// lane marks and roadside blocks near its start.
void buildMenuRoad(GameObject* parent, MaterialLibrary& materials);

}  // namespace ot
