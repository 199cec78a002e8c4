#include <iostream>
#include <string>
#include <vector>

#include "app/headless_main.h"
#include "app/options.h"
#include "app/save_transfer_main.h"
#include "app/window_app.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ot::ParsedOptions parsed = ot::parseOptions(args);
  if (parsed.help) {
    std::cout << ot::usageText();
    return 0;
  }
  if (!parsed.options) {
    std::cerr << "overtake: " << parsed.error << "\n" << ot::usageText();
    return 2;
  }
  if (parsed.options->exportSave || parsed.options->importSave) return ot::runSaveTransfer(*parsed.options);
  return parsed.options->headless ? ot::runHeadless(*parsed.options) : ot::runWindow(*parsed.options);
}
