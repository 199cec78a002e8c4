#pragma once

namespace ot {

// Fills the racing kit's hooks from the game's cross-scene state, once at start-up.
void installRaceHooks();

}  // namespace ot
