#include <gtest/gtest.h>

#include <sstream>

#include "app/console/console.h"
#include "app/console_extensions.h"
#include "app/game_session.h"
#include "daily/run_recording.h"
#include "platform/definitions/save_keys.h"
#include "replay/run_replay.h"
#include "save/cross_scene_state.h"
#include "support/daily_run_script.h"

namespace ot {
namespace {

// The loading screen shows an interstitial and the race scene opens under it, paused: a run
// that started so replays to the score the game showed, as any other does.
TEST(RunUnderAnAd, ADailyRunOpenedUnderTheLoadingScreensAdReplaysToItsScore) {
  crossScene().reset();
  Options options;
  options.headless = true;
  options.adsFill = true;
  options.clock = LocalDateTime{2027, 1, 2, 10, 0, 0};
  std::unique_ptr<GameSession> game = GameSession::create(options).session;
  std::ostringstream out, err;
  Console console(*game, out, err);
  addConsoleExtensions(console);
  std::istringstream script(std::string(test::kDailyRun) +
                            "expect log \"Showing interstitial ad.\"\n"
                            "print PlayerTracker.score\n");
  ASSERT_EQ(console.run(script), 0) << err.str();
  float shown = std::stof(out.str());

  std::string why;
  std::optional<daily::RunRecording> run = daily::decodeRecording(game->store().getString(keys::kLastDailyRun), why);
  ASSERT_TRUE(run) << why;
  replay::ReplayOutcome outcome = replay::replayRun(*run);
  ASSERT_TRUE(outcome.ok) << outcome.error;
  EXPECT_EQ(outcome.score, shown);
  crossScene().reset();
}

}  // namespace
}  // namespace ot
