#pragma once
#include <string>

namespace ot {

// The game's name for a browser key (KeyboardEvent.key: "ArrowLeft", "Escape", " " ...);
// empty for keys the game does not use.
std::string keyNameForDomKey(const std::string& key);

}  // namespace ot
