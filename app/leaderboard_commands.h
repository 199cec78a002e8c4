#pragma once

namespace ot {

class Console;

// `submit` and `leaderboard`: the last daily run sent to the board, and today's board.
void addLeaderboardCommands(Console& console);

}  // namespace ot
