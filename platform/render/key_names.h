#pragma once
#include <SDL2/SDL.h>

#include <string>

namespace ot {

// The game's name for a keyboard key ("escape", "left", "c" ...); empty for keys the
// game does not use.
std::string keyNameFor(SDL_Keycode key);

}  // namespace ot
