/*
 * Feeds console commands from a script or standard input to a new game session and returns the
 * console's result as exit status. Log lines go to standard error, apart from the console's normal
 * output.
 */
#include "app/headless_main.h"

#include <fstream>
#include <iostream>

#include "app/console/console.h"
#include "app/console_extensions.h"
#include "app/game_session.h"

namespace ot {

int runHeadless(const Options& options) {
  std::ifstream file;
  std::istream* script = &std::cin;
  // Opened before the session is created, so an unreadable script ends with 2 before any save is
  // touched.
  if (options.script != "-") {
    file.open(options.script);
    if (!file) {
      std::cerr << "overtake: cannot read script " << options.script << "\n";
      return 2;
    }
    script = &file;
  }
  auto sink = [](const LogLine& line) { std::cerr << Log::format(line) << std::endl; };
  GameSession::Result created = GameSession::create(options, sink);
  if (!created.session) {
    std::cerr << "overtake: " << created.error << "\n";
    return 2;
  }
  Console console(*created.session, std::cout, std::cerr);
  addConsoleExtensions(console);
  return console.run(*script);
}

}  // namespace ot
