#pragma once

namespace ot {

class Console;

// autopilot, tracker and crash.
void addRacingCommands(Console& console);

}  // namespace ot
