#include <gtest/gtest.h>

#include <thread>

#include "menu/rewarded_ads_link.h"
#include "tests/menu/menu_fixture.h"

namespace ot::test {
namespace {

// An ad manager whose reward arrives on the ads SDK's own thread.
class ThreadedRewardAds : public RewardedAdsLink {
 public:
  bool holds = true;
  int shown = 0;
  bool holdsRewardedInterstitial() const override { return holds; }
  void showRewardedInterstitial(std::function<void()> onReward) override {
    ++shown;
    std::thread sdk(std::move(onReward));
    sdk.join();
  }
};

class EnvironmentReward : public ::testing::Test {
 protected:
  void SetUp() override { RewardedAdsLink::setRegistered(&ads); }
  void TearDown() override { RewardedAdsLink::setRegistered(nullptr); }
  ThreadedRewardAds ads;
  MenuFixture game;
};

TEST_F(EnvironmentReward, UnlockIsWrittenOnTheMainThreadAndNeedsASecondTap) {
  game.loadMenu();
  game.menu().SelectFreeMode();
  game.menu().SelectEnv(4);
  EXPECT_EQ(ads.shown, 1);
  EXPECT_FALSE(game.store().hasKey("ENV4")) << "the reward waits for the main thread";
  game.frames(1);
  EXPECT_EQ(game.store().getInt("ENV4"), 1);
  EXPECT_EQ(game.store().getInt("firstEnvBought"), 1);
  EXPECT_TRUE(game.engine().log().contains("Env4 Unclocked"));
  EXPECT_FALSE(game.menu().envLocks[2]->activeSelf());
  EXPECT_FALSE(game.menu().modeSelection->activeSelf());
  EXPECT_EQ(crossScene().loading.leveltoload, 0);
  game.menu().SelectEnv(4);
  EXPECT_EQ(ads.shown, 1);
  EXPECT_EQ(crossScene().loading.leveltoload, 5);
}

TEST_F(EnvironmentReward, NothingIsShownWithoutAHeldAd) {
  ads.holds = false;
  game.loadMenu();
  game.menu().SelectEnv(9);
  game.frames(1);
  EXPECT_EQ(ads.shown, 0);
  EXPECT_FALSE(game.store().hasKey("ENV9"));
}

TEST_F(EnvironmentReward, RewardStandsWhenTheMenuIsGone) {
  game.loadMenu();
  std::function<void()> reward;
  struct HeldReward : RewardedAdsLink {
    std::function<void()>* out;
    bool holdsRewardedInterstitial() const override { return true; }
    void showRewardedInterstitial(std::function<void()> onReward) override { *out = std::move(onReward); }
  } late;
  late.out = &reward;
  RewardedAdsLink::setRegistered(&late);
  game.menu().SelectEnv(7);
  game.menu().gameObject().destroy();
  game.frames(1);
  std::thread sdk(reward);
  sdk.join();
  game.frames(1);
  EXPECT_EQ(game.store().getInt("ENV7"), 1);
}

}  // namespace
}  // namespace ot::test
