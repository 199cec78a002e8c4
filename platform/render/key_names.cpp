/*
 * Maps SDL key codes, which follow the keyboard's layout rather than a key's position, to the
 * game's names, giving keys that mean the same one shared name.
 */
#include "platform/render/key_names.h"

namespace ot {

std::string keyNameFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "escape";  // a phone's back button too
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_SPACE: return "space";
    case SDLK_c: return "c";
    case SDLK_p: return "p";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "enter";
    case SDLK_BACKSPACE: return "backspace";
    default: return "";
  }
}

}  // namespace ot
