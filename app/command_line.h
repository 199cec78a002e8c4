#pragma once
#include "app/options.h"

namespace ot {

// Parses the arguments, answers --help and bad arguments itself, then runs the headless
// console or, without --headless, the given window; returns the process exit status.
int runCommandLine(int argc, char** argv, int (*runWindow)(const Options&));

}  // namespace ot
