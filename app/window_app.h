#pragma once
#include "app/options.h"

namespace ot {

// Runs the game in a desktop window until it is closed or the game quits; returns the
// process exit status (2 when there is no display, no font or no save).
int runWindow(const Options& options);

}  // namespace ot
