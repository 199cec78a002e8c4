#pragma once

#include <string>

namespace ot {

// $XDG_DATA_HOME/overtake/save.db when XDG_DATA_HOME is an absolute path, else
// ~/.local/share/overtake/save.db.
std::string defaultSavePath();

}  // namespace ot
