#pragma once
#include "app/options.h"

namespace ot {

// Runs the console on a script; returns the process exit status.
int runHeadless(const Options& options);

}  // namespace ot
