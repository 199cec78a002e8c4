#pragma once
#include "app/options.h"

namespace ot {

// Starts the game in the browser page: it runs on the page's animation frames, so this
// returns at once while they go on; 2 when the fonts or the save cannot be opened (the
// page then shows why).
int runPage(const Options& options);

}  // namespace ot
