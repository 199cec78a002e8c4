#pragma once

namespace ot {

class Clipboard;

// Connects the game's clipboard to SDL's, once the window is open.
void connectWindowClipboard(Clipboard& clipboard);

}  // namespace ot
