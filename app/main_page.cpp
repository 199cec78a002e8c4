#include "app/options.h"
#include "app/page_app.h"

// The WebAssembly build in the browser page: the game on the page's canvas, its save in the
// browser's storage (platform/web/page holds the page).
int main() { return ot::runPage(ot::Options{}); }
