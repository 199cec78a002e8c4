/*
 * Turns the body of a posted run into a Submission or a reason for refusing it. Checks go from the
 * outside in: a JSON object, then no unknown keys, then each field's type and content. The values
 * are copied out only after that, and the day comes from the caller, not from the body.
 */
#include "server/submission_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "daily/player_identity.h"

namespace ot::server {

namespace {

constexpr size_t kLeastIdLength = 8, kMostIdLength = 64;
constexpr size_t kMostRecordingLength = size_t{256} * 1024;

// Plain ranges keep the answer independent of the locale.
bool isAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

bool isPlayerId(const std::string& id) {
  return id.size() >= kLeastIdLength && id.size() <= kMostIdLength &&
         std::all_of(id.begin(), id.end(), [](char c) { return isAsciiAlnum(c) || c == '-'; });
}

std::optional<Submission> parseSubmission(const std::string& body, int day, std::string& why) {
  why.clear();
  // The false turns exceptions off, so broken JSON comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    why = "the body is not a JSON object";
    return std::nullopt;
  }
  for (const auto& [key, value] : doc.items()) {
    bool known = key == "player" || key == "name" || key == "score" || key == "recording";
    if (!known) {
      why = "unknown field";
      return std::nullopt;
    }
  }
  // Returns a pointer into doc, or null when the key is absent or not a string.
  auto text = [&doc](const char* key) -> const std::string* {
    auto at = doc.find(key);
    return at != doc.end() && at->is_string() ? at->get_ptr<const std::string*>() : nullptr;
  };
  const std::string* player = text("player");
  const std::string* name = text("name");
  const std::string* recording = text("recording");
  auto score = doc.find("score");
  // The first failing check sets the reason, and a reason still empty means success.
  if (!player || !isPlayerId(*player))
    why = "player must be the game's id";
  else if (!name || !daily::isPlayerName(*name))
    why = "name must be 1 to 16 letters, digits, spaces, '-', '_' or '.'";
  else if (!recording || recording->empty() || recording->size() > kMostRecordingLength)
    why = "recording missing or too long";
  else if (score == doc.end() || !score->is_number())
    why = "score must be a number";
  if (!why.empty()) return std::nullopt;
  return Submission{day, *player, *name, score->get<double>(), *recording};
}

}  // namespace ot::server
