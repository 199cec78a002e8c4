#include <gtest/gtest.h>

#include <thread>

#include "ads/native_ad_pause.h"
#include "levels/results_scene.h"
#include "scenes/native_ad_widgets.h"
#include "support/ads_rig.h"

namespace ot {
namespace {

// The window's way: the network answers on its own thread whenever an answer is due, while
// the main thread keeps running frames and never waits for it.
struct FreeRunningNetwork : ::testing::Test {
  void SetUp() override {
    fixture.frames(1);
    scene.driveWorkedExample();
    scene.board->DisplayResults();
    GameObject* holder = fixture.scene().createObject("PauseNativeAd");
    pause = holder->addComponent<NativeAdPause>();
    buildNativeAdWidgets(*pause, holder, {0, 0, 620, 160});
    pause->adNativePanel->setActive(false);
  }
  // Frames until `done` holds; the network catches up in its own time.
  bool runUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 20000; ++i) {
      if (done()) return true;
      fixture.frames(1);
      ads.network.advanceClock(fixture.engine().time().unscaledTime());
      std::this_thread::yield();
    }
    return done();
  }
  int cash() { return fixture.store().getInt("Currency"); }

  test::ResultsScene scene;
  test::EngineFixture fixture{{scene.entry()}};
  test::AdsRig ads{fixture.engine(), true, false};
  NativeAdPause* pause = nullptr;
};

TEST_F(FreeRunningNetwork, RewardsAndNativeAnswersFromTheNetworkThreadReachTheMainThreadOnce) {
  ads.network.setLatency(0.05);
  ads.manager->InitAds();
  ASSERT_TRUE(runUntil([&] { return ads.manager->rewardedInterstitialAd() != nullptr; }));
  ASSERT_TRUE(runUntil([&] { return pause->adNativePanel->activeSelf(); }));
  scene.board->ViewVideoAd();
  ASSERT_TRUE(ads.network.adShowing());
  ASSERT_TRUE(runUntil([&] { return scene.board->isVideoWatched; }));
  EXPECT_EQ(cash(), 3316 + 3450);
  ASSERT_TRUE(runUntil([&] { return !ads.network.adShowing() && ads.manager->rewardedInterstitialAd() != nullptr; }));
  scene.board->ViewVideoAd();
  EXPECT_FALSE(ads.network.adShowing());
  ads.manager->showInterstitial();
  EXPECT_FALSE(pause->adNativePanel->activeSelf());
  ASSERT_TRUE(runUntil([&] { return !ads.network.adShowing(); }));
  EXPECT_FALSE(pause->adNativePanel->activeSelf());
  EXPECT_EQ(cash(), 3316 + 3450);
}

}  // namespace
}  // namespace ot
