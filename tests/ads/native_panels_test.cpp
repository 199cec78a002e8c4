/*
 * Runs the pause and loading screen native ad panels against a simulated ad network and checks
 * when they show, hide and let the game go on. Each test sets the network's fill, latency or
 * failures, steps the engine by frames or seconds, then reads the panel, the log, the scene name
 * or the time scale. The later tests bring in interstitials, which share the loading screen and
 * the time scale with the panels.
 */
#include <gtest/gtest.h>

#include "ads/native_ad_loading.h"
#include "ads/native_ad_pause.h"
#include "platform/ads/ad_overlay.h"
#include "platform/engine/raw_image.h"
#include "platform/engine/text.h"
#include "platform/loading/loading_screen_service.h"
#include "scenes/native_ad_widgets.h"
#include "support/ads_rig.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

void buildLoadScreen(Scene& s) {
  GameObject* holder = s.createObject("NativeAd");
  buildNativeAdWidgets(*holder->addComponent<NativeAdLoading>(), holder, {0, 0, 600, 240});
}

// The member order matters: ads is built from fixture.engine(), so fixture has to be declared, and
// so constructed, before it.
struct NativePanels : ::testing::Test {
  test::EngineFixture fixture{{{"boot", [](Scene& s) { s.createObject("Empty"); }},
                               {"LoadScreen", buildLoadScreen},
                               {"target", [](Scene& s) { s.createObject("Arrived"); }}}};
  test::AdsRig ads{fixture.engine()};

  // The panel starts inactive, so a test that later finds it active knows the ad's arrival showed
  // it.
  NativeAdPause& pausePanel() {
    GameObject* holder = fixture.scene().createObject("PauseNativeAd");
    auto* panel = holder->addComponent<NativeAdPause>();
    buildNativeAdWidgets(*panel, holder, {0, 0, 620, 160});
    panel->adNativePanel->setActive(false);
    return *panel;
  }
  std::vector<std::string> infoLines() {
    std::vector<std::string> lines;
    for (const LogLine& line : fixture.engine().log().lines()) lines.push_back(line.text);
    return lines;
  }
};

TEST_F(NativePanels, RefusedRegistrationsAreLoggedInOrderAndThePanelStillShows) {
  ads.network.setNativeRegistrationFails(NativePart::AdChoices, true);
  ads.network.setNativeRegistrationFails(NativePart::Advertiser, true);
  NativeAdPause& panel = pausePanel();
  // One frame is too short for the answer to arrive, while the 0.6 seconds below are enough.
  ads.frames(1);
  EXPECT_FALSE(panel.adNativePanel->activeSelf());
  ads.seconds(0.6);
  ASSERT_TRUE(panel.adNativePanel->activeSelf());
  EXPECT_FALSE(panel.adHeadline->text.empty());
  EXPECT_FALSE(panel.adCallToAction->text.empty());
  EXPECT_NE(panel.adIcon->texture, nullptr);
  std::vector<std::string> lines = infoLines();
  // Gives the index of a log line, or lines.size() when it is absent. The last check shows that
  // the advertiser line exists, and together with the first that the other one does too and comes
  // earlier.
  auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
  EXPECT_LT(at("adcgoice not reg"), at("advertiser not reg"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "icon not reg"), 0);
  EXPECT_LT(at("advertiser not reg"), static_cast<long>(lines.size()));
}

TEST_F(NativePanels, AHiddenPauseAdStaysHiddenEvenWhenAnotherAnswerArrives) {
  NativeAdPause& panel = pausePanel();
  ads.seconds(0.6);
  ASSERT_TRUE(panel.adNativePanel->activeSelf());
  ads.manager->ResetNativeAd();
  EXPECT_FALSE(panel.adNativePanel->activeSelf());
  // This answer goes to an empty callback, and the panel must not take it as a cue to show itself
  // again.
  ads.manager->RequestNativeAd([](const std::shared_ptr<NativeAd>&) {});
  ads.seconds(0.6);
  EXPECT_FALSE(panel.adNativePanel->activeSelf());
  EXPECT_NE(panel.nativeAd(), nullptr) << "the pause panel keeps its ad, hidden";
}

TEST_F(NativePanels, WithoutAManagerThePausePanelAsksForNothing) {
  ads.manager->gameObject().destroy();
  ads.frames(1);
  NativeAdPause& panel = pausePanel();
  ads.seconds(1);
  EXPECT_FALSE(panel.adNativePanel->activeSelf());
  EXPECT_FALSE(fixture.engine().log().contains("Native ad"));
}

TEST_F(NativePanels, TheLoadingScreenActivatesFourSecondsAfterTheNativeAnswer) {
  // With no fill the interstitial never becomes ready, so the loading screen logs that and goes on
  // without one.
  ads.network.setFill(AdFormat::Interstitial, false);
  ads.manager->RequestInterstitial();
  // Set after the interstitial request, the longer latency makes the native answer arrive well
  // after the loading screen has opened.
  ads.network.setLatency(1.5);
  LoadingScreenService::of(fixture.engine()).loadLevel("target", false, "LoadScreen");
  ads.frames(1);
  ASSERT_EQ(fixture.scene().name(), "LoadScreen");
  int answeredAt = -1, frame = 0;
  // At 60 frames a second this allows ten seconds, so a load that never finishes fails the test
  // and does not hang it.
  for (; frame < 60 * 10 && fixture.scene().name() != "target"; ++frame) {
    ads.frames(1);
    NativeAdLoading* panel = NativeAdLoading::instance.get();
    if (answeredAt < 0 && panel && panel->nativeAd()) answeredAt = frame;
  }
  ASSERT_GE(answeredAt, 0);
  // The wait is counted from the native answer, not from the start of the load, with three frames
  // (0.05 s) of slack.
  EXPECT_NEAR((frame - answeredAt) / 60.0, NativeAdLoading::kFirstWait + NativeAdLoading::kSecondWait, 3 / 60.0);
  EXPECT_TRUE(fixture.engine().log().contains("Interstitial ad is not ready yet."));
}

TEST_F(NativePanels, AnInterstitialOnTheLoadingScreenHidesItsNativeAdAndDoesNotHoldTheLoad) {
  ads.manager->RequestInterstitial();
  LoadingScreenService::of(fixture.engine()).loadLevel("target", false, "LoadScreen");
  ads.seconds(1);
  NativeAdLoading* panel = NativeAdLoading::instance.get();
  ASSERT_TRUE(panel && panel->adNativePanel->activeSelf());
  // When the first wait ends the interstitial comes up and the native panel gives way to it.
  ads.seconds(NativeAdLoading::kFirstWait);
  EXPECT_TRUE(ads.network.adShowing());
  EXPECT_FALSE(panel->adNativePanel->activeSelf());
  // After this step the target scene has replaced the loading screen, so panel is not read again.
  ads.seconds(NativeAdLoading::kSecondWait + 0.1);
  EXPECT_EQ(fixture.scene().name(), "target");
  EXPECT_TRUE(ads.network.adShowing()) << "the race scene starts under the ad";
  EXPECT_EQ(fixture.engine().time().timeScale(), 0);
  ads.seconds(AdOverlay::kPlainDuration);
  EXPECT_FALSE(ads.network.adShowing());
  EXPECT_EQ(fixture.engine().time().timeScale(), 1);
}

// A paused race stays paused under an ad; a scene loaded under it keeps the time it set.
TEST_F(NativePanels, AClosingAdGivesTheTimeScaleBackOnlyIfNothingElseSetIt) {
  Time& time = fixture.engine().time();
  // Both passes start at scale 0. In the first nothing touches it under the ad, so it is 0 again
  // afterwards; in the second the scene's 1 must survive the closing.
  for (bool sceneSetsTime : {false, true}) {
    time.setTimeScale(0);
    ads.manager->RequestInterstitial();
    ads.seconds(0.6);
    ASSERT_TRUE(ads.manager->showInterstitialFakeReward());
    if (sceneSetsTime) time.setTimeScale(1);
    ads.seconds(AdOverlay::kPlainDuration + 0.1);
    EXPECT_FALSE(ads.network.adShowing());
    EXPECT_EQ(time.timeScale(), sceneSetsTime ? 1 : 0) << sceneSetsTime;
  }
}

}  // namespace
}  // namespace ot
