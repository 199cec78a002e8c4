#include <gtest/gtest.h>

#include "platform/ads/ad_overlay.h"
#include "support/ads_rig.h"
#include "tests/menu/menu_fixture.h"

namespace ot::test {
namespace {

// The menu with a registered ad manager on the simulated network, whose rewards come from
// the network's own thread.
class EnvironmentReward : public ::testing::Test {
 protected:
  void SetUp() override {
    game.loadMenu();
    ads.manager->CreateAndLoadRewardedInterstitial();
    ads.seconds(0.6);
  }
  MenuFixture game;
  // Must stay below game, since it is built from that engine and members are initialised in
  // declaration order.
  AdsRig ads{game.engine()};
};

TEST_F(EnvironmentReward, UnlockIsWrittenAfterTheWatchedAdAndNeedsASecondTap) {
  game.menu().SelectFreeMode();
  game.menu().SelectEnv(4);
  ASSERT_TRUE(ads.network.adShowing());
  ads.seconds(AdOverlay::kRewardedCountdown - 0.5);
  EXPECT_FALSE(game.store().hasKey("ENV4")) << "no reward before the countdown ends";
  ads.seconds(1);
  EXPECT_EQ(game.store().getInt("ENV4"), 1);
  EXPECT_EQ(game.store().getInt("firstEnvBought"), 1);
  EXPECT_TRUE(game.engine().log().contains("Env4 Unclocked"));
  // Environment 4 uses lock index 2, two below its number.
  EXPECT_FALSE(game.menu().envLocks[2]->activeSelf());
  EXPECT_FALSE(game.menu().modeSelection->activeSelf());
  // The reward only unlocks; the second tap is what sets leveltoload, to 5 for environment 4.
  EXPECT_EQ(crossScene().loading.leveltoload, 0);
  ads.seconds(0.6);
  game.menu().SelectEnv(4);
  EXPECT_FALSE(ads.network.adShowing());
  EXPECT_EQ(crossScene().loading.leveltoload, 5);
}

TEST_F(EnvironmentReward, NothingIsShownWithoutAHeldAd) {
  // SetUp already loaded an ad, so a new request that gets no fill is needed to leave the manager
  // without one.
  ads.network.setFill(AdFormat::RewardedInterstitial, false);
  ads.manager->CreateAndLoadRewardedInterstitial();
  ads.seconds(0.6);
  game.menu().SelectEnv(9);
  ads.frames(1);
  EXPECT_FALSE(ads.network.adShowing());
  EXPECT_FALSE(game.store().hasKey("ENV9"));
}

// The unlock only writes save keys, so the menu need not be there when it is paid.
TEST_F(EnvironmentReward, ARewardArrivingAfterTheMenuIsGoneStillUnlocksTheRoad) {
  game.menu().SelectEnv(7);
  ASSERT_TRUE(ads.network.adShowing());
  game.menu().gameObject().destroy();
  ads.seconds(AdOverlay::kRewardedCountdown + 0.5);
  EXPECT_EQ(game.store().getInt("ENV7"), 1);
  EXPECT_FALSE(game.engine().log().contains("Reward dropped"));
}

}  // namespace
}  // namespace ot::test
