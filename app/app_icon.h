#pragma once
#include <string>

namespace ot {

// The game's icon, drawn by the software renderer: a car from behind on a highway at night.
// Writes a size x size PNG; returns an empty string on success.
std::string writeAppIcon(int size, const std::string& path);

}  // namespace ot
