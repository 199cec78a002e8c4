#include "app/leaderboard_json.h"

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

}  // namespace

std::string submissionBody(const std::string& player, const std::string& name, float score,
                           const std::string& recording) {
  return json{{"player", player}, {"name", name}, {"score", static_cast<double>(score)}, {"recording", recording}}
      .dump();
}

SubmitReply readSubmitReply(const HttpAnswer& answer) {
  json reply = parsed(answer);
  if (answer.status != kOk || !isNumberField(reply, "rank") || !isNumberField(reply, "score"))
    return {0, 0, failure(answer, reply)};
  return {reply["rank"].get<int>(), reply["score"].get<double>(), ""};
}

BoardReply readBoardReply(const HttpAnswer& answer) {
  json reply = parsed(answer);
  if (answer.status != kOk || !reply.is_object() || !reply.contains("entries") || !reply["entries"].is_array())
    return {{}, failure(answer, reply)};
  BoardReply board;
  for (const json& entry : reply["entries"]) {
    if (!isNumberField(entry, "rank") || !isNumberField(entry, "score") || !entry.contains("name") ||
        !entry["name"].is_string())
      return {{}, "the leaderboard's answer is not a board"};
    board.rows.push_back({entry["rank"].get<int>(), entry["name"].get<std::string>(), entry["score"].get<double>()});
  }
  return board;
}

}  // namespace ot
