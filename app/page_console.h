#pragma once
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/console/console.h"
#include "platform/engine/http_client.h"

namespace ot {

class GameSession;

// The console as a page's test driver sees it (window.overtake.run): one line at a time,
// between two frames of the running game, answering with what the line printed or with the
// console's error message. A line that asks the leaderboard cannot wait in the page: it is
// pending until its answer has come, while the frames go on.
class PageConsole {
 public:
  struct Outcome {
    bool ok = true;
    std::string text;  // what was printed (without the last line break), or the error
    bool pending = false;
  };

  explicit PageConsole(GameSession& session);
  Outcome run(const std::string& line);
  // The pending line's outcome once its answer has come, else nullopt.
  std::optional<Outcome> poll();
  void resumeAfterQuit() { console_.resumeAfterQuit(); }

 private:
  struct Waiting;
  std::optional<Outcome> askLeaderboard(const std::string& line);

  GameSession& session_;
  std::ostringstream out_;
  std::ostringstream err_;
  Console console_;
  std::shared_ptr<Waiting> waiting_;
};

}  // namespace ot
