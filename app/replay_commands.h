#pragma once

namespace ot {

class Console;

// `replay FILE`: a recorded run driven again headless.
void addReplayCommands(Console& console);

}  // namespace ot
