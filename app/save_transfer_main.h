#pragma once

#include "app/options.h"

namespace ot {

// `--export-save FILE` / `--import-save FILE`: the progress code of the save named by --save
// (or the player's own) to or from a file, without starting the game. Returns the exit
// status: 0 done, 1 a bad code or a file that cannot be read or written, 2 a save that
// cannot be opened.
int runSaveTransfer(const Options& options);

}  // namespace ot
