#pragma once

namespace ot {

class Engine;

// Wires one engine for the game before it builds its first scene: the kit's hooks into the
// cross-scene state, and the statics scripts read by name (`MenuScript.selectedCar`,
// `KitSettings.mobileInput`). Later calls on the same engine do nothing.
void provideGameServices(Engine& engine);

}  // namespace ot
