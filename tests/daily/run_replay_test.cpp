/*
 * Plays whole daily races in a headless game, takes the recording the game saved, and replays it
 * to see that score, distance and step count come out the same. play() does the driving and
 * returns the recording together with what the live race showed, so a replay is compared with
 * both. The second test changes an honest recording and expects the replay either to count only
 * what the inputs earn or to refuse the run with a reason.
 */
#include "replay/run_replay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "daily_race.h"
#include "platform/definitions/save_keys.h"
#include "platform/racing/player_tracker.h"
#include "platform/store/save_store.h"

namespace ot {
namespace {

// Must be the day that test::DailyRace plays: play() looks up the saved ghost by it and returns
// nothing when none is found there.
constexpr int kDay = 20260101;

struct Played {
  daily::RunRecording run;
  float score = 0;
  float distance = 0;
};

// The day's run on autopilot, `frameTimes` repeating as the frames' lengths (a browser's
// frames are uneven); after `seconds` the car goes straight on at full gas into the traffic.
std::optional<Played> play(uint64_t engineSeed, std::vector<double> frameTimes, int car = 0, double seconds = 40) {
  test::DailyRace race(engineSeed);
  crossScene().menu.selectedCar = crossScene().menu.carcounter = car;
  race.game.store().setInt(keys::carKey(car, keys::kSpeedLevelSuffix), 2);
  race.start(true);
  if (!race.director()) return std::nullopt;
  GameObject* player = race.director()->playerCar();
  auto* tracker = player->getComponent<PlayerTracker>();
  auto* vehicle = player->getComponent<VehicleController>();
  double elapsed = 0;
  // Ends with the race, or after 600 seconds of game time if the race does not end, so a car that
  // gets through the traffic cannot hang the test.
  for (size_t i = 0; !tracker->raceEnded && elapsed < 600; ++i) {
    double frame = frameTimes[i % frameTimes.size()];
    race.game.engine().frame(frame);
    elapsed += frame;
    if (elapsed < seconds) continue;
    // The bot is switched off before the pedals are set, so that it does not steer around the
    // traffic; the crash is what ends the race.
    player->getComponent<RaceBot>()->setEnabled(false);
    vehicle->gas = 1;
    vehicle->brake = vehicle->steer = 0;
  }
  // The recording is read from the store, so the game gets a few frames after the end before the
  // lookup.
  race.game.frames(5);
  std::string why;
  std::optional<daily::RunRecording> run =
      daily::decodeRecording(race.game.store().getString(keys::dailyGhost(kDay)), why);
  if (!run) return std::nullopt;
  return Played{*run, tracker->score, tracker->distance};
}

TEST(RunReplay, ARunReplaysToItsScoreWhateverItsFramesAndSeed) {
  const std::vector<std::vector<double>> frames = {{1.0 / 60}, {1.0 / 30, 1.0 / 144, 0.021, 1.0 / 60}, {0.25, 0.004}};
  for (size_t i = 0; i < frames.size(); ++i) {
    // The rounds use seeds 3, 4 and 5 and cars 0, 4 and 8, so a replay cannot match by relying on
    // one seed or one car.
    std::optional<Played> played = play(3 + i, frames[i], static_cast<int>(i) * 4);
    ASSERT_TRUE(played) << i;
    EXPECT_GT(played->run.inputs.size(), 500u) << i;
    replay::ReplayOutcome outcome = replay::replayRun(played->run);
    ASSERT_TRUE(outcome.ok) << i << ": " << outcome.error;
    // Compared without a tolerance: the replay has to repeat the same float arithmetic, not come
    // close to it.
    EXPECT_EQ(outcome.score, played->score) << i;
    EXPECT_EQ(outcome.score, played->run.score) << i;
    EXPECT_EQ(outcome.distance, played->distance) << i;
    EXPECT_EQ(outcome.steps, played->run.inputs.size()) << i;
    EXPECT_EQ(replay::replayRun(played->run).stateHash, outcome.stateHash) << "a replay is repeatable";
  }
}

TEST(RunReplay, TamperedRunsScoreAsReplayedOrAreRefused) {
  std::optional<Played> played = play(5, {1.0 / 60});
  ASSERT_TRUE(played);
  replay::ReplayOutcome honest = replay::replayRun(played->run);
  ASSERT_TRUE(honest.ok) << honest.error;

  daily::RunRecording claimed = played->run;
  claimed.score *= 10;
  EXPECT_EQ(replay::replayRun(claimed).score, honest.score) << "the claimed score is never believed";

  daily::RunRecording flipped = played->run;
  for (size_t i = 100; i < 400; ++i) flipped.inputs[i].steer = 127;
  replay::ReplayOutcome steered = replay::replayRun(flipped);
  // Either outcome is right: the changed steering may end the race at another step, which refuses
  // the run, or finish in a different state.
  EXPECT_TRUE(!steered.ok || steered.stateHash != honest.stateHash);

  struct Case {
    const char* name;
    void (*change)(daily::RunRecording&);
    const char* error;
  };
  const Case cases[] = {
      {"a free ride", [](daily::RunRecording& r) { r.day = 0; }, "not a daily run"},
      {"no inputs", [](daily::RunRecording& r) { r.inputs.clear(); }, "the run has no inputs"},
      {"another day's seed", [](daily::RunRecording& r) { r.race.seed ^= 1; }, "not the road of 20260101"},
      {"no such day", [](daily::RunRecording& r) { r.day = 20260231; }, "no such day"},
      {"cut short", [](daily::RunRecording& r) { r.inputs.resize(r.inputs.size() / 2); },
       "the race goes on past the end of the recording"},
      {"padded", [](daily::RunRecording& r) { r.inputs.resize(r.inputs.size() + 50); },
       "the race ended before the end of the recording"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so the changes do not add up.
    daily::RunRecording run = played->run;
    c.change(run);
    replay::ReplayOutcome outcome = replay::replayRun(run);
    EXPECT_FALSE(outcome.ok) << c.name;
    EXPECT_EQ(outcome.error, c.error) << c.name;
  }
}

}  // namespace
}  // namespace ot
