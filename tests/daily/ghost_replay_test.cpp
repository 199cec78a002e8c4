/*
 * Drives a race on autopilot, takes the recording that the game keeps at its end, and starts the
 * same race again with that recording in the store. The second drive must show a ghost that stays
 * on the car's line and must not differ from the first in a single frame. Free rides are checked
 * more briefly, for whether the ghost appears. A kept ghost has to be stored before the race
 * starts, since whether it is shown is read right after the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "daily/run_track.h"
#include "daily_race.h"
#include "platform/definitions/save_keys.h"
#include "platform/racing/player_tracker.h"
#include "platform/store/save_store.h"

namespace ot {
namespace {

// 1200 frames.
constexpr int kRaceFrames = 20 * 60;
// Has to be the date on which DailyRace runs, because the ghost is stored and read under a key
// made from the day.
constexpr int kDay = 20260101;

// The player's car at every frame of the day's run on autopilot.
struct DrivenRun {
  // Positions in the recording's own rounded form, so they can be compared exactly with recorded
  // samples.
  std::vector<daily::TrackSample> frames;
  std::vector<float> gaps;
  bool ghostShown = false;
  std::string keptGhost;
  float score = 0;
};

// With no argument the race starts without a kept ghost. The result holds the car's path, the
// ghost's gap at each frame, the final score and the recording left in the store.
DrivenRun drive(const std::string& ghostToKeep = {}) {
  test::DailyRace race;
  if (!ghostToKeep.empty()) race.game.store().setString(keys::dailyGhost(kDay), ghostToKeep);
  race.start(true);
  DrivenRun run;
  Ghost* ghost = race.ghost();
  // Leaves frames empty, which the size check in the test reports as "no daily race".
  if (!ghost) return run;
  run.ghostShown = ghost->shown;
  GameObject* car = race.director()->playerCar();
  for (int frame = 0; frame < kRaceFrames; ++frame) {
    race.game.frames(1);
    run.frames.push_back(daily::quantise(car->transform().position(), car->transform().localEulerAngles().y));
    run.gaps.push_back(ghost->gap);
  }
  // Ends the race by hand. The game needs one more frame to notice it and store the run, so the
  // kept ghost is read only after that.
  race.director()->raceEnded = true;
  race.game.frames(1);
  run.score = car->getComponent<PlayerTracker>()->score;
  run.keptGhost = race.game.store().getString(keys::dailyGhost(kDay));
  return run;
}

TEST(GhostReplay, ARecordedRunReplaysOnItsSeedExactlyAndChangesNothing) {
  DrivenRun first = drive();
  ASSERT_EQ(first.frames.size(), static_cast<size_t>(kRaceFrames)) << "no daily race";
  EXPECT_FALSE(first.ghostShown);
  ASSERT_FALSE(first.keptGhost.empty()) << "the finished run is kept";
  EXPECT_GT(first.frames.back().z, 20000) << "the autopilot drove on";

  std::string why;
  std::optional<daily::RunRecording> recorded = daily::decodeRecording(first.keptGhost, why);
  ASSERT_TRUE(recorded) << why;
  EXPECT_EQ(recorded->score, first.score);

  // Same day and same driver, so the ghost in the store is the only difference from the first
  // drive.
  DrivenRun second = drive(first.keptGhost);
  EXPECT_TRUE(second.ghostShown);
  EXPECT_EQ(second.frames, first.frames) << "the ghost changed the race it drove in";
  // ASSERT stops at the first frame with a gap; later frames would only repeat the failure.
  for (size_t frame = 0; frame < second.gaps.size(); ++frame)
    ASSERT_EQ(second.gaps[frame], 0.0f) << "the ghost left the recorded line at frame " << frame;
  // Every frame shows the car where one physics step left it, so the frames are the recorded
  // steps in order (a frame without a step repeats one); the last frame's step is recorded
  // at the step after it.
  const std::vector<daily::TrackSample>& steps = recorded->samples;
  ASSERT_GE(steps.size(), 900u);
  auto step = steps.begin();
  for (size_t frame = 0; frame + 1 < first.frames.size(); ++frame) {
    // The search resumes at the last match and not after it, so a frame that repeats a step finds
    // the same one again. It cannot go back, so the loop also proves that the frames follow the
    // recorded order.
    step = std::find(step, steps.end(), first.frames[frame]);
    ASSERT_NE(step, steps.end()) << "frame " << frame << " is not a recorded step";
  }
}

// A finished free ride, and whether a kept one drove along with it.
struct FreeRide {
  bool ghostShown = false;
  std::string kept;
};

// The free ride's counterpart of drive: here the engine seed is chosen by the caller, and five
// seconds are enough because only the presence of the ghost matters. Without a Ghost object the
// result stays empty.
FreeRide freeRide(uint64_t engineSeed, const std::string& ghostToKeep = {}) {
  test::DailyRace race(engineSeed);
  if (!ghostToKeep.empty()) race.game.store().setString(keys::kFreeRideGhost, ghostToKeep);
  race.startFreeRide(true);
  FreeRide ride;
  if (!race.ghost()) return ride;
  ride.ghostShown = race.ghost()->shown;
  race.game.seconds(5);
  race.director()->raceEnded = true;
  race.game.frames(1);
  ride.kept = race.game.store().getString(keys::kFreeRideGhost);
  return ride;
}

// All three rides use the same road and mode, so the seed alone decides: 7 meets the ghost
// recorded with 7, and 8 does not.
TEST(GhostReplay, AFreeRideMeetsTheGhostOfItsOwnRoadModeAndSeedOnly) {
  FreeRide first = freeRide(7);
  ASSERT_FALSE(first.kept.empty()) << "a finished free ride is kept";
  EXPECT_FALSE(first.ghostShown);
  EXPECT_TRUE(freeRide(7, first.kept).ghostShown) << "the same seed races the same traffic";
  EXPECT_FALSE(freeRide(8, first.kept).ghostShown) << "another seed's traffic is another race";
}

}  // namespace
}  // namespace ot
