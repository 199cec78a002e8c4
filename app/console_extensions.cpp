/*
 * Adds the racing, ads, render, replay and leaderboard commands to a console in one call, so its
 * callers need not know the separate groups.
 */
#include "app/console_extensions.h"

#include "app/ads_commands.h"
#include "app/console/console.h"
#include "app/leaderboard_commands.h"
#include "app/racing_commands.h"
#include "app/render_commands.h"
#include "app/replay_commands.h"

namespace ot {

void addConsoleExtensions(Console& console) {
  addRacingCommands(console);
  addAdsCommands(console);
  addRenderCommands(console);
  addReplayCommands(console);
  addLeaderboardCommands(console);
}

}  // namespace ot
