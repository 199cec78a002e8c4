#pragma once
#include "platform/engine/material.h"
#include "platform/racing/race_director.h"

namespace ot {

class Engine;

// Gives a race director the twelve player cars, in catalogue order, and their top-speed lists.
void addPlayerCars(RaceDirector& director);

// The material the spawned player car's body wears until a saved paint replaces it; the
// race UI tints it with the colour chosen in the garage.
Material* playerBodyMaterial(Engine& engine);

}  // namespace ot
