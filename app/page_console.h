#pragma once
#include <sstream>
#include <string>

#include "app/console/console.h"

namespace ot {

class GameSession;

// The console as a page's test driver sees it (window.overtake.run): one line at a time,
// between two frames of the running game, answering with what the line printed or with the
// console's error message.
class PageConsole {
 public:
  struct Outcome {
    bool ok = true;
    std::string text;  // what was printed (without the last line break), or the error
  };

  explicit PageConsole(GameSession& session);
  Outcome run(const std::string& line);
  void resumeAfterQuit() { console_.resumeAfterQuit(); }

 private:
  std::ostringstream out_;
  std::ostringstream err_;
  Console console_;
};

}  // namespace ot
