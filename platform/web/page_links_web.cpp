/*
 * Hands the address to the page's script as a UTF-8 C string and turns its answer into a bool.
 */
#include "platform/web/page_links.h"

#include <emscripten/emscripten.h>

namespace ot {

namespace {

EM_JS(int, pageOpenTab, (const char* url), { return OvertakePage.openTab(UTF8ToString(url)) ? 1 : 0; });

}  // namespace

bool openInNewTab(const std::string& url) { return pageOpenTab(url.c_str()) != 0; }

}  // namespace ot
