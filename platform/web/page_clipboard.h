#pragma once

namespace ot {

class Clipboard;

// Connects the game's clipboard to the browser's (navigator.clipboard), with a file
// download or upload where the browser has none or refuses; a paste is answered later,
// through ot_page_pasted.
void connectPageClipboard(Clipboard& clipboard);

}  // namespace ot
