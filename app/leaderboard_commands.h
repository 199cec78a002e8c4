#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/http_client.h"

namespace ot {

class Console;
class GameSession;

// `submit` and `leaderboard`: the last daily run sent to the board, and today's board.
void addLeaderboardCommands(Console& console);

// One of those commands as a request and the reading of its answer, for a console that
// cannot wait for the answer on the spot (the page's): `read` gives the lines to print, or
// sets `error` with the command's message.
struct LeaderboardExchange {
  std::string path;
  std::string body;
  std::function<std::string(const HttpAnswer& answer, std::string& error)> read;
};
// The exchange a console line asks for, nullopt when the line is neither command; `error`
// is set when the command fails before anything is sent.
std::optional<LeaderboardExchange> leaderboardExchange(GameSession& session, const std::string& line,
                                                       std::string& error);

}  // namespace ot
