#include "app/leaderboard_commands.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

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
  std::snprintf(text, sizeof text, "%.0f", std::isfinite(score) ? std::floor(score) : 0.0);
  return text;
}

// Sends one request and waits for its answer: the worker posts it, and the one frame run
// after takes it off the queue, so a script sees the same frames however fast the server is.
std::string exchange(Console& console, const std::string& path, const std::string& body, HttpAnswer& answer) {
  HttpClient* client = console.session().engine().application().leaderboard();
  if (!client) return kNoServer;
  auto got = std::make_shared<std::optional<HttpAnswer>>();
  client->send(path, body, [got](HttpAnswer reply) { *got = std::move(reply); });
  if (!client->settle(kAnswerWait)) return "the leaderboard did not answer in time";
  console.step();
  if (!*got) return "the leaderboard's answer was not taken";
  answer = std::move(**got);
  return "";
}

std::string submit(Console& console) {
  if (!console.session().engine().application().leaderboard()) return kNoServer;
  DailyRequest request = lastDailyRequest(console.session().store());
  if (!request.error.empty()) return request.error;
  HttpAnswer answer;
  if (std::string failed = exchange(console, request.path, request.body, answer); !failed.empty()) return failed;
  SubmitReply reply = readSubmitReply(answer);
  if (!reply.error.empty()) return reply.error;
  keepRank(console.session().store(), request.day, reply);
  console.print("submitted: rank " + std::to_string(reply.rank) + ", score " + whole(reply.score));
  return "";
}

std::string board(Console& console) {
  int today = daily::dateNumber(console.session().engine().clock().now());
  HttpAnswer answer;
  std::string path = "/api/daily/" + std::to_string(today) + "/top?n=" + std::to_string(kBoardRows);
  if (std::string failed = exchange(console, path, "", answer); !failed.empty()) return failed;
  BoardReply reply = readBoardReply(answer);
  if (!reply.error.empty()) return reply.error;
  for (const BoardRow& row : reply.rows)
    console.print(std::to_string(row.rank) + " " + daily::shownName(row.name) + " " + whole(row.score));
  return "";
}

}  // namespace

void addLeaderboardCommands(Console& console) {
  console.addCommand({"submit",
                      {{"", "send the last daily run to the leaderboard; prints `submitted: rank R, score S`"}},
                      {0, 0},
                      [&console](const std::vector<Token>&) { return submit(console); }});
  console.addCommand({"leaderboard",
                      {{"", "print today's board, one `RANK NAME SCORE` line each"}},
                      {0, 0},
                      [&console](const std::vector<Token>&) { return board(console); }});
}

}  // namespace ot
