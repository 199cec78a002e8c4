#include <gtest/gtest.h>

#include <thread>

#include "levels/results_scene.h"
#include "platform/racing/kit_settings.h"
#include "menu/rewarded_ads_link.h"

namespace ot {
namespace {

// An ad network that pays its reward from a thread of its own, as the ads SDK may.
class ThreadedAds : public RewardedAdsLink {
 public:
  bool holdsRewardedInterstitial() const override { return true; }
  void showRewardedInterstitial(std::function<void()> onReward) override {
    std::thread sdk([reward = std::move(onReward)] { reward(); });
    sdk.join();
  }
};

struct LevelsRewardTest : ::testing::Test {
  void SetUp() override {
    KitSettings::instance().reset();
    RewardedAdsLink::setRegistered(&ads);
    fixture.frames(1);
    scene.tracker->distance = 12.345f;
    scene.tracker->nearMisses = 7;
    scene.tracker->highSpeed = 3.7f;
    scene.tracker->opposite = 2.25f;
    scene.board->DisplayResults();
  }
  void TearDown() override { RewardedAdsLink::setRegistered(nullptr); }
  int cash() { return fixture.store().getInt("Currency"); }

  ThreadedAds ads;
  test::ResultsScene scene;
  test::EngineFixture fixture{{scene.entry(), {"menu", [](Scene& s) { s.createObject("Empty"); }}}};
};

TEST_F(LevelsRewardTest, RewardFromTheSdkThreadIsPaidOnTheMainThreadNextFrame) {
  scene.board->ViewVideoAd();
  EXPECT_EQ(cash(), 3316);
  EXPECT_FALSE(scene.board->isVideoWatched);
  fixture.frames(1);
  EXPECT_EQ(cash(), 3316 + 3450);
  EXPECT_EQ(scene.board->totalMoney->text, "3450");
  EXPECT_TRUE(scene.board->isVideoWatched);
}

TEST_F(LevelsRewardTest, RewardArrivingAfterTheScreenIsGoneIsDropped) {
  std::function<void()> reward = scene.board->rewardCallback();
  fixture.engine().scenes().loadScene(1);
  fixture.frames(1);
  std::thread sdk(reward);
  sdk.join();
  fixture.frames(1);
  EXPECT_EQ(cash(), 3316);
}

}  // namespace
}  // namespace ot
