#pragma once
#include <cstddef>
#include <string>

namespace ot {
class SaveStore;
}

namespace ot::daily {

inline constexpr size_t kMostNameLength = 16;

// The name the leaderboard shows: the kept one when the board would take it, else "PLAYER".
std::string playerName(const SaveStore& prefs);
// 1 to 16 letters, digits, spaces, '-', '_' or '.', not starting or ending with a space: what
// the board takes.
bool isPlayerName(const std::string& name);
// One of the characters a name may hold.
bool isNameCharacter(char c);
// The player's anonymous id, made the first time it is asked for and kept in the save.
std::string playerId(SaveStore& prefs);
// A name from outside shown with the fonts' characters only; anything else becomes '?'.
std::string shownName(const std::string& name);
// The same for any text from outside, cut to `most` characters.
std::string shownText(const std::string& text, size_t most);

}  // namespace ot::daily
