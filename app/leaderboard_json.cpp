/*
 * Builds the body of a run's submission and turns the server's answers into plain structs. Each
 * reader parses the body, checks the status and the fields it needs, and only then takes values
 * out. When a check fails it returns zeros and empty texts with a message in `error`, so `error`
 * has to be tested before the rest is used.
 */
#include "app/leaderboard_json.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace ot {

namespace {

using nlohmann::json;

constexpr int kOk = 200;

// The server's reason, or a plain one when its answer is not the board's JSON.
std::string failure(const HttpAnswer& answer, const json& reply) {
  // Without an answer there is no status or body to quote, so this test comes first.
  if (!answer.reached()) return answer.error;
  if (reply.is_object() && reply.contains("error") && reply["error"].is_string())
    return reply["error"].get<std::string>();
  return "the leaderboard answered " + std::to_string(answer.status);
}

// Bad JSON gives a discarded value instead of an exception. It is not an object, so the readers'
// type checks turn it away.
json parsed(const HttpAnswer& answer) { return json::parse(answer.body, nullptr, false); }

bool isNumberField(const json& object, const char* name) {
  return object.is_object() && object.contains(name) && object[name].is_number();
}

bool isTextField(const json& object, const char* name) {
  return object.is_object() && object.contains(name) && object[name].is_string();
}

// A rank is a whole number that fits: anything else is not the board's answer.
std::optional<int> rankField(const json& object, const char* name) {
  // The JSON type must be integer, so 1.0 is refused too. The range is checked before the cast:
  // 3000000000 gives nullopt, not a wrapped int.
  if (!object.is_object() || !object.contains(name) || !object[name].is_number_integer()) return std::nullopt;
  auto value = object[name].get<int64_t>();
  if (value < 0 || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::string dailyBoardPath(int day) { return "/api/daily/" + std::to_string(day); }

std::string submissionBody(const std::string& player, const std::string& name, float score,
                           const std::string& recording) {
  // The float widens exactly, so 0.1f is written as 0.10000000149011612.
  return json{{"player", player}, {"name", name}, {"score", static_cast<double>(score)}, {"recording", recording}}.dump(
      -1, ' ', false, json::error_handler_t::replace);
}

SubmitReply readSubmitReply(const HttpAnswer& answer) {
  json reply = parsed(answer);
  std::optional<int> rank = rankField(reply, "rank");
  if (answer.status != kOk || !rank || !isNumberField(reply, "score")) return {0, 0, failure(answer, reply)};
  return {*rank, reply["score"].get<double>(), ""};
}

BoardReply readBoardReply(const HttpAnswer& answer) {
  json reply = parsed(answer);
  if (answer.status != kOk || !reply.is_object() || !reply.contains("entries") || !reply["entries"].is_array())
    return {{}, 0, failure(answer, reply)};
  BoardReply board;
  for (const json& entry : reply["entries"]) {
    std::optional<int> rank = rankField(entry, "rank");
    // One bad row rejects the whole board, so a caller never gets a list with gaps.
    if (!rank || !isNumberField(entry, "score") || !isTextField(entry, "name"))
      return {{}, 0, "the leaderboard's answer is not a board"};
    board.rows.push_back({*rank, entry["name"].get<std::string>(), entry["score"].get<double>()});
  }
  // A missing or unusable rank is no error here: it becomes 0.
  board.ownRank = rankField(reply, "rank").value_or(0);
  return board;
}

GhostReply readGhostReply(const HttpAnswer& answer) {
  json reply = parsed(answer);
  std::optional<int> rank = rankField(reply, "rank");
  if (answer.status != kOk || !rank || !isTextField(reply, "name") || !isTextField(reply, "recording"))
    return {0, "", "", answer.status == kOk ? "the leaderboard's answer is not a run" : failure(answer, reply)};
  return {*rank, reply["name"].get<std::string>(), reply["recording"].get<std::string>(), ""};
}

}  // namespace ot
