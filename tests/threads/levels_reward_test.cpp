/*
 * Checks that a reward callback called on another thread pays nothing until the main thread runs
 * its next frame, and that one arriving after its screen has gone is dropped with a log line.
 */
#include <gtest/gtest.h>

#include <thread>

#include "levels/results_scene.h"

namespace ot {
namespace {

struct LevelsRewardTest : ::testing::Test {
  void SetUp() override {
    fixture.frames(1);
    scene.driveWorkedExample();
    scene.board->DisplayResults();
  }
  int cash() { return fixture.store().getInt("Currency"); }

  // Declared before the fixture, whose initialiser calls scene.entry().
  test::ResultsScene scene;
  test::EngineFixture fixture{{scene.entry(), {"menu", [](Scene& s) { s.createObject("Empty"); }}}};
};

TEST_F(LevelsRewardTest, RewardFromAnotherThreadIsPaidOnTheMainThreadNextFrame) {
  RewardCallback reward = scene.board->rewardCallback();
  std::thread sdk([&] { reward(Reward{}); });
  sdk.join();
  // The thread has already finished, so the unchanged balance shows that the callback itself pays
  // nothing; the next frame brings it to 6766.
  EXPECT_EQ(cash(), 3316);
  EXPECT_FALSE(scene.board->isVideoWatched);
  fixture.frames(1);
  EXPECT_EQ(cash(), 3316 + 3450);
  EXPECT_EQ(scene.board->totalMoney->text, "3450");
  EXPECT_TRUE(scene.board->isVideoWatched);
}

TEST_F(LevelsRewardTest, RewardArrivingAfterTheScreenIsGoneIsDropped) {
  RewardCallback reward = scene.board->rewardCallback();
  fixture.engine().scenes().loadScene(1);
  fixture.frames(1);
  std::thread sdk([&] { reward(Reward{}); });
  sdk.join();
  fixture.frames(1);
  EXPECT_EQ(cash(), 3316);
  EXPECT_TRUE(fixture.engine().log().contains("Reward dropped"));
}

}  // namespace
}  // namespace ot
