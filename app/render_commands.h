#pragma once

namespace ot {

class Console;

// screenshot.
void addRenderCommands(Console& console);

}  // namespace ot
