#include "app/leaderboard_json.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace ot {

namespace {

using nlohmann::json;

constexpr int kOk = 200;

// The server's reason, or a plain one when its answer is not the board's JSON.
std::string failure(const HttpAnswer& answer, const json& reply) {
  if (!answer.reached()) return answer.error;
  if (reply.is_object() && reply.contains("error") && reply["error"].is_string())
    return reply["error"].get<std::string>();
  return "the leaderboard answered " + std::to_string(answer.status);
}

json parsed(const HttpAnswer& answer) { return json::parse(answer.body, nullptr, false); }

bool isNumberField(const json& object, const char* name) {
  return object.is_object() && object.contains(name) && object[name].is_number();
}

// A rank read as an int: a fraction or a number past int's range would not convert.
bool isRankField(const json& object) {
  if (!object.is_object() || !object.contains("rank") || !object["rank"].is_number_integer()) return false;
  const json& rank = object["rank"];
  return rank.is_number_unsigned() ? rank.get<uint64_t>() <= INT_MAX
                                   : rank.get<int64_t>() >= INT_MIN && rank.get<int64_t>() <= INT_MAX;
}

}  // namespace

std::string submissionBody(const std::string& player, const std::string& name, float score,
                           const std::string& recording) {
  return json{{"player", player}, {"name", name}, {"score", static_cast<double>(score)}, {"recording", recording}}.dump(
      -1, ' ', false, json::error_handler_t::replace);
}

SubmitReply readSubmitReply(const HttpAnswer& answer) {
  json reply = parsed(answer);
  if (answer.status != kOk || !isRankField(reply) || !isNumberField(reply, "score"))
    return {0, 0, failure(answer, reply)};
  return {reply["rank"].get<int>(), reply["score"].get<double>(), ""};
}

BoardReply readBoardReply(const HttpAnswer& answer) {
  json reply = parsed(answer);
  if (answer.status != kOk || !reply.is_object() || !reply.contains("entries") || !reply["entries"].is_array())
    return {{}, failure(answer, reply)};
  BoardReply board;
  for (const json& entry : reply["entries"]) {
    if (!isRankField(entry) || !isNumberField(entry, "score") || !entry.contains("name") || !entry["name"].is_string())
      return {{}, "the leaderboard's answer is not a board"};
    board.rows.push_back({entry["rank"].get<int>(), entry["name"].get<std::string>(), entry["score"].get<double>()});
  }
  return board;
}

}  // namespace ot
