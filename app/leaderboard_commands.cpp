/*
 * Implements `submit` and `leaderboard` as one exchange each: a path, a body and a function that
 * turns the answer into printable lines or an error. leaderboardExchange builds the exchange
 * without sending it, and the local exchange function sends it, waits, runs one frame and prints.
 * Both commands need a leaderboard client set on the application.
 */
#include "app/leaderboard_commands.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "app/console/console.h"
#include "app/daily_submission.h"
#include "app/game_session.h"
#include "app/leaderboard_json.h"
#include "daily/daily_road.h"
#include "daily/player_identity.h"

namespace ot {

namespace {

// Long enough for the server to replay a half-hour run.
constexpr std::chrono::seconds kAnswerWait{60};
constexpr int kBoardRows = 10;
constexpr const char* kNoServer = "no leaderboard server: start the game with --leaderboard URL";

std::string whole(double score) {
  char text[32];
  // Rounds down before formatting, because %.0f alone would show 1234.9 as 1235 instead of 1234.
  // Infinity and NaN show as 0.
  std::snprintf(text, sizeof text, "%.0f", std::isfinite(score) ? std::floor(score) : 0.0);
  return text;
}

std::optional<LeaderboardExchange> submitExchange(GameSession& session, std::string& error) {
  DailyRequest request = lastDailyRequest(session.store());
  if (!request.error.empty()) {
    error = request.error;
    return std::nullopt;
  }
  SaveStore& prefs = session.store();
  // The day is copied into the reader, so the rank is kept for the day that was sent. The store is
  // held by reference and must outlive the exchange.
  return LeaderboardExchange{
      request.path, request.body, [&prefs, day = request.day](const HttpAnswer& answer, std::string& failed) {
        SubmitReply reply = readSubmitReply(answer);
        failed = reply.error;
        if (!failed.empty()) return std::string();
        keepRank(prefs, day, reply);
        return "submitted: rank " + std::to_string(reply.rank) + ", score " + whole(reply.score) + "\n";
      }};
}

LeaderboardExchange boardExchange(GameSession& session) {
  int today = daily::dateNumber(session.engine().clock().now());
  std::string path = dailyBoardPath(today) + "/top?n=" + std::to_string(kBoardRows);
  // The empty body makes this a GET in the threaded client; a filled one is posted.
  return {path, "", [](const HttpAnswer& answer, std::string& failed) {
            BoardReply reply = readBoardReply(answer);
            failed = reply.error;
            std::string lines;
            for (const BoardRow& row : reply.rows)
              lines += std::to_string(row.rank) + " " + daily::shownName(row.name) + " " + whole(row.score) + "\n";
            return failed.empty() ? lines : std::string();
          }};
}

// Sends one request and waits for its answer: the worker posts it, and the one frame run
// after takes it off the queue, so a script sees the same frames however fast the server is.
std::string exchange(Console& console, const std::string& line) {
  std::string error;
  std::optional<LeaderboardExchange> asked = leaderboardExchange(console.session(), line, error);
  if (!asked) return error;
  HttpClient* client = console.session().engine().application().leaderboard();
  // Shared with the callback, which may still run after a timeout has ended this function. A
  // reference to a local would then dangle.
  auto got = std::make_shared<std::optional<HttpAnswer>>();
  client->send(asked->path, asked->body, [got](HttpAnswer reply) { *got = std::move(reply); });
  // The threaded client posts its answer before it counts the request as finished, so once settle
  // succeeds the answer is already in the queue.
  if (!client->settle(kAnswerWait)) return "the leaderboard did not answer in time";
  console.step();
  if (!*got) return "the leaderboard's answer was not taken";
  std::string lines = asked->read(**got, error);
  if (!error.empty()) return error;
  // Prints each line without its newline. Text after the last newline would be dropped, so readers
  // must end every line with one.
  for (size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1)
    console.print(lines.substr(start, end - start));
  return "";
}

}  // namespace

std::optional<LeaderboardExchange> leaderboardExchange(GameSession& session, const std::string& line,
                                                       std::string& error) {
  // A line that is neither command gives nullopt and leaves `error` untouched, which tells it
  // apart from a command that failed.
  if (line != "submit" && line != "leaderboard") return std::nullopt;
  // The exchange function above uses the client pointer unchecked and depends on this test.
  if (!session.engine().application().leaderboard()) {
    error = kNoServer;
    return std::nullopt;
  }
  if (line == "submit") return submitExchange(session, error);
  return boardExchange(session);
}

void addLeaderboardCommands(Console& console) {
  // Both handlers hold the console by reference, so it must outlive its commands.
  console.addCommand({"submit",
                      {{"", "send the last daily run to the leaderboard; prints `submitted: rank R, score S`"}},
                      {0, 0},
                      [&console](const std::vector<Token>&) { return exchange(console, "submit"); }});
  console.addCommand({"leaderboard",
                      {{"", "print today's board, one `RANK NAME SCORE` line each"}},
                      {0, 0},
                      [&console](const std::vector<Token>&) { return exchange(console, "leaderboard"); }});
}

}  // namespace ot
