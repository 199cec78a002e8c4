/*
 * Runs console lines for the page, which cannot block on the network. An ordinary line finishes
 * inside `run`; a leaderboard line is sent off and reported as pending, and `poll` gives its
 * outcome once the answer is in.
 */
#include "app/page_console.h"

#include "app/console_extensions.h"
#include "app/game_session.h"
#include "app/leaderboard_commands.h"

namespace ot {

namespace {

std::string withoutLastBreak(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::string trimmed(const std::string& line) {
  size_t first = line.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  // For "  submit \n" the first kept index is 2 and the last 7, so 6 characters are taken.
  return line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
}

// Worded as the console words a failed line.
PageConsole::Outcome failed(const std::string& command, const std::string& error) {
  return {false, "line 1: " + command + ": " + error};
}

}  // namespace

// Shared by the console and the request's callback, so a late answer still has somewhere to land
// after a newer line has taken over `waiting_`.
struct PageConsole::Waiting {
  std::string command;
  LeaderboardExchange exchange;
  std::optional<HttpAnswer> answer;
};

PageConsole::PageConsole(GameSession& session) : session_(session), console_(session, out_, err_) {
  addConsoleExtensions(console_);
}

PageConsole::Outcome PageConsole::run(const std::string& line) {
  if (std::optional<Outcome> asked = askLeaderboard(line)) return *asked;
  out_.str("");
  err_.str("");
  std::istringstream script(line);
  bool ok = console_.run(script) == 0;
  return {ok, withoutLastBreak(ok ? out_.str() : err_.str())};
}

std::optional<PageConsole::Outcome> PageConsole::askLeaderboard(const std::string& line) {
  std::string command = trimmed(line);
  std::string error;
  std::optional<LeaderboardExchange> exchange = leaderboardExchange(session_, command, error);
  // No exchange and no error means the line is not a leaderboard command, and `run` passes it to
  // the ordinary console.
  if (!exchange) return error.empty() ? std::nullopt : std::optional<Outcome>(failed(command, error));
  auto waiting = std::make_shared<Waiting>(Waiting{command, std::move(*exchange), std::nullopt});
  waiting_ = waiting;
  session_.engine().application().leaderboard()->send(
      waiting->exchange.path, waiting->exchange.body,
      [waiting](HttpAnswer answer) { waiting->answer = std::move(answer); });
  return Outcome{true, "", true};
}

std::optional<PageConsole::Outcome> PageConsole::poll() {
  // Nullopt means no answer yet, but also that nothing is waiting.
  if (!waiting_ || !waiting_->answer) return std::nullopt;
  // Moving empties `waiting_`, so each outcome is handed out once.
  std::shared_ptr<Waiting> done = std::move(waiting_);
  std::string error;
  std::string lines = done->exchange.read(*done->answer, error);
  if (!error.empty()) return failed(done->command, error);
  return Outcome{true, withoutLastBreak(lines)};
}

}  // namespace ot
