#pragma once
#include <optional>
#include <string>

#include "daily/daily_road.h"
#include "daily/run_recording.h"

namespace ot {
class Log;
class SaveStore;
}  // namespace ot

namespace ot::daily {

// Another player's run, picked from the day's leaderboard to race as the ghost instead of
// the player's own best. It is kept under the day's keys, so it goes with the day.
struct BoardGhost {
  RunRecording run;
  std::string name;  // its player's name as the board gave it
};

// Keeps `recording` as today's ghost when it is a run of today's road, mode and traffic;
// otherwise keeps nothing and says why, briefly, for the screen.
std::string pickBoardGhost(SaveStore& prefs, const DailyRoad& today, const std::string& name,
                           const std::string& recording);

// The player's own ghost drives again.
void forgetBoardGhost(SaveStore& prefs, int day);

// The picked run of `today` when it is of this race; one that does not read is ignored with
// a log line.
std::optional<BoardGhost> boardGhostFor(const SaveStore& prefs, Log& log, const RaceKey& race, int today);

// The picked run's player, or empty while the player's own ghost drives.
std::string boardGhostName(const SaveStore& prefs, int day);

}  // namespace ot::daily
