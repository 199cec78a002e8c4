#include <iostream>

#include "app/command_line.h"

namespace {

int refuseWindow(const ot::Options&) {
  std::cerr << "overtake: this build has no window; run it with --headless\n" << ot::usageText();
  return 2;
}

}  // namespace

// The WebAssembly build under Node: the headless console only, as the desktop binary runs it.
int main(int argc, char** argv) { return ot::runCommandLine(argc, argv, refuseWindow); }
