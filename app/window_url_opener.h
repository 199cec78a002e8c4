#pragma once
#include <string>

namespace ot {

// Hands a web address to the desktop's browser through xdg-open, started directly (never
// through a shell, so the address cannot run commands). Returns false if it could not start.
bool openInBrowser(const std::string& url);

}  // namespace ot
