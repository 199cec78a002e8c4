#pragma once

namespace ot {

class Console;

// The commands of the racing kit, the ads SDK and the renderer.
void addConsoleExtensions(Console& console);

}  // namespace ot
