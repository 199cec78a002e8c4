/*
 * Connects the clipboard to SDL through a reader and a writer; the reader gives no value when SDL
 * reports no text or returns null.
 */
#include "app/window_clipboard.h"

#include <SDL2/SDL.h>

#include "platform/engine/clipboard.h"

namespace ot {

void connectWindowClipboard(Clipboard& clipboard) {
  clipboard.connect(
      []() -> std::optional<std::string> {
        if (!SDL_HasClipboardText()) return std::nullopt;
        char* text = SDL_GetClipboardText();
        if (!text) return std::nullopt;
        // Copied first, because SDL's buffer must be freed here.
        std::string pasted(text);
        SDL_free(text);
        return pasted;
      },
      [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
}

}  // namespace ot
