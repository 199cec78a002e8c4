#pragma once
#include <string>

namespace ot {

// Opens an http or https address in a new tab, without giving the new page a handle on
// this one; any other address is refused (false).
bool openInNewTab(const std::string& url);

}  // namespace ot
