#pragma once

namespace ot {

class Console;

// screenshot and screen, and the UI event system that turns the console's touches into widget input.
void addRenderCommands(Console& console);

}  // namespace ot
