/*
 * Turns the process arguments into one outcome: help on stdout with status 0, an error on stderr
 * with status 2, a save transfer, or a run of the game.
 */
#include "app/command_line.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/headless_main.h"
#include "app/save_transfer_main.h"

namespace ot {

int runCommandLine(int argc, char** argv, int (*runWindow)(const Options&)) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParsedOptions parsed = parseOptions(args);
  if (parsed.help) {
    std::cout << usageText();
    return 0;
  }
  if (!parsed.options) {
    std::cerr << "overtake: " << parsed.error << "\n" << usageText();
    return 2;
  }
  // A save transfer wins over --headless: neither runHeadless nor runWindow is reached.
  if (parsed.options->exportSave || parsed.options->importSave) return runSaveTransfer(*parsed.options);
  return parsed.options->headless ? runHeadless(*parsed.options) : runWindow(*parsed.options);
}

}  // namespace ot
