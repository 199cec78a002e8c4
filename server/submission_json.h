#pragma once
#include <optional>
#include <string>

#include "server/run_verifier.h"

namespace ot::server {

// The body of a run sent to the board: {"player": ID, "name": NAME, "score": S,
// "recording": TEXT} and nothing else. Nullopt with the reason in `why` for anything else.
std::optional<Submission> parseSubmission(const std::string& body, int day, std::string& why);

// A player's name is checked by the game's own rule (daily/player_identity.h), so the game
// never keeps a name the board refuses.

// The game's anonymous id: 8 to 64 letters, digits or '-'.
bool isPlayerId(const std::string& id);

}  // namespace ot::server
