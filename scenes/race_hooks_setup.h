#pragma once

namespace ot {

class Engine;

// Fills the racing kit's hooks of one engine from the game's cross-scene state.
void installRaceHooks(Engine& engine);

}  // namespace ot
