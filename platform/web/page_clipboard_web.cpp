/*
 * Hands the clipboard two callbacks into the page: copying reports at once whether the page took
 * the text, while pasting only starts a request and returns nothing.
 */
#include "platform/web/page_clipboard.h"

#include <emscripten/emscripten.h>

#include "platform/engine/clipboard.h"

namespace ot {

namespace {

EM_JS(int, pageCopyText, (const char* text), { return OvertakePage.copyText(UTF8ToString(text)) ? 1 : 0; });
EM_JS(void, pagePasteText, (), { OvertakePage.pasteText(); });

}  // namespace

void connectPageClipboard(Clipboard& clipboard) {
  clipboard.connectAsking([] { pagePasteText(); },
                          [](const std::string& text) { return pageCopyText(text.c_str()) != 0; });
}

}  // namespace ot
