/*
 * Drives AdsManager against the rig's ad network, whose fill, open failures and consent answers
 * each test sets beforehand. Answers arrive with a delay, so a test makes a request, lets frames
 * or seconds run, and then looks at the result. Results are read from three places: the manager's
 * inspected fields, the log, and what the network says is on screen. The four full-screen formats
 * share one scenario through a table of cases; banner, native ads and consent have tests of their
 * own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ads/native_ad_loading.h"
#include "platform/ads/ad_overlay.h"
#include "support/ads_rig.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// The rig is built on the fixture's engine, so the fixture must be declared first: members are
// constructed in this order and destroyed in reverse.
struct AdsManagerTest : ::testing::Test {
  test::EngineFixture fixture{{{"boot", [](Scene& s) { s.createObject("Empty"); }}}};
  test::AdsRig ads{fixture.engine()};
  Log& log() { return fixture.engine().log(); }
  AdsManager& manager() { return *ads.manager; }
};

// One full-screen format: how it is requested, read and shown.
struct FormatCase {
  AdFormat format;
  void (AdsManager::*request)();
  // Name under which the manager's inspector exposes whether an ad of this format is held; read
  // through holds().
  const char* field;
  std::function<void(AdsManager&)> show;
  const char* failurePrefix;
  const char* successPrefix;
  const char* closedLine;
  const char* openFailPrefix;
};

// Inspects the manager afresh on each call and runs the field's getter, so the answer is the
// current state. The field has to exist and yield a bool; std::get throws for another type.
bool holds(AdsManager& m, const char* field) {
  Inspector in;
  m.inspect(in);
  return std::get<bool>((*in.findField(field))());
}

// Built once, on the first call. The log texts must match the manager's wording exactly, including
// the differences in capitals between formats.
const std::vector<FormatCase>& formatCases() {
  static const std::vector<FormatCase> cases{
      {AdFormat::Rewarded, &AdsManager::CreateAndLoadRewardedAd, "rewardedAd", [](AdsManager& m) { m.watchRewarded(); },
       "Rewarded ad failed to load an ad with error : ", "Rewarded ad loaded with response : ",
       "Rewarded Ad full screen content closed.", "Rewarded ad failed to open full screen content with error : "},
      {AdFormat::RewardedInterstitial, &AdsManager::CreateAndLoadRewardedInterstitial, "rewardedInterstitialAd",
       [](AdsManager& m) { m.ShowRewardedInterstitialAd(); },
       "rewarded interstitial ad failed to load an ad with error : ",
       "Rewarded interstitial ad loaded with response : ", "Rewarded interstitial ad full screen content closed.",
       "Rewarded interstitial ad failed to open full screen content with error : "},
      {AdFormat::Interstitial, &AdsManager::RequestInterstitial, "interstitialAd1",
       [](AdsManager& m) { m.showInterstitial(); }, "interstitial ad failed to load an ad with error : ",
       "Interstitial ad loaded with response : ", "Interstitial ad full screen content closed.",
       "Interstitial ad failed to open full screen content with error : "},
      {AdFormat::AppOpen, &AdsManager::LoadOpenAd, "appOpenAd", [](AdsManager& m) { m.ShowAppOpenAd(); },
       "app open ad failed to load an ad with error : ", "App open ad loaded with response : ",
       "App open ad full screen content closed.", "App open ad failed to open full screen content with error : "},
  };
  return cases;
}

// Takes each format through three rounds: a load without fill, a load that is shown and closed,
// and a show that fails to open. The rounds build on each other, since the ad loaded after the
// close is the one that then fails to open.
TEST_F(AdsManagerTest, EachFormatLoadsShowsAndReloadsAfterCloseOrFailureToOpen) {
  for (const FormatCase& c : formatCases()) {
    SCOPED_TRACE(std::string(formatName(c.format)));
    // Without this, a line left by the previous format could satisfy a check for this one.
    log().clear();
    ads.network.setFill(c.format, false);
    (manager().*c.request)();
    ads.seconds(0.6);
    EXPECT_FALSE(holds(manager(), c.field));
    EXPECT_TRUE(log().contains(std::string(c.failurePrefix) + "Code: 3, Message: No fill.")) << "no retry either";
    ads.seconds(2);
    EXPECT_FALSE(holds(manager(), c.field));

    ads.network.setFill(c.format, true);
    (manager().*c.request)();
    ads.seconds(0.6);
    ASSERT_TRUE(holds(manager(), c.field));
    EXPECT_TRUE(log().contains(c.successPrefix));
    c.show(manager());
    // Stops here on failure, because closing makes sense only with an ad on screen.
    ASSERT_TRUE(ads.network.adShowing());
    EXPECT_TRUE(ads.network.closeShownAd());
    // One frame is enough to handle the close but too short for the next answer, so the slot is
    // seen empty before the reload fills it. The test itself makes no new request.
    ads.frames(1);
    EXPECT_TRUE(log().contains(c.closedLine));
    EXPECT_FALSE(manager().ShowingInterstitial);
    EXPECT_FALSE(holds(manager(), c.field)) << "the shown ad goes while the next one loads";
    ads.seconds(0.6);
    EXPECT_TRUE(holds(manager(), c.field));

    ads.network.setOpenFail(c.format, true);
    c.show(manager());
    EXPECT_FALSE(ads.network.adShowing());
    ads.seconds(0.6);
    EXPECT_TRUE(log().contains(c.openFailPrefix));
    EXPECT_FALSE(manager().ShowingInterstitial);
    EXPECT_TRUE(holds(manager(), c.field)) << "a failure to open requests a new one";
    ads.network.setOpenFail(c.format, false);
  }
}

// The two rewarded formats stay silent without an ad, so they go first, while the log is still
// empty; the later calls do write lines.
TEST_F(AdsManagerTest, ShowsWithoutAReadyAdSayWhatTheyShould) {
  manager().watchRewarded();
  manager().ShowRewardedInterstitialAd();
  EXPECT_TRUE(log().lines().empty());
  EXPECT_FALSE(manager().showInterstitialFakeReward());
  EXPECT_TRUE(log().contains("Interstitial ad is not ready yet."));
  manager().showInterstitial();
  EXPECT_TRUE(log().contains("Null"));
  manager().ShowAppOpenAd();
  EXPECT_TRUE(log().contains("App open ad is not ready yet."));
  manager().DestroyBannerTop();
  EXPECT_FALSE(ads.network.adShowing());
}

// Tries the blockers one at a time: no ad held, the ShowingInterstitial flag, then a loading
// screen. Each is removed before the next is tried, so a missing ad on screen has a single cause.
TEST_F(AdsManagerTest, ForegroundShowsTheAppOpenAdOnlyWhenNothingElseIsUp) {
  Engine& engine = fixture.engine();
  // Coming back to the foreground is a pause followed by a resume. Clearing the log first ties the
  // lines found afterwards to this one return.
  auto foreground = [&] {
    log().clear();
    engine.setApplicationPaused(true);
    engine.setApplicationPaused(false);
  };
  foreground();
  EXPECT_FALSE(ads.network.adShowing());
  EXPECT_TRUE(log().lines().empty()) << "no app-open ad held: nothing, not even a log line";

  // Initialising also fetches the app-open ad that the last step shows; no separate load is
  // requested here.
  manager().InitAds();
  ads.seconds(0.6);
  manager().ShowingInterstitial = true;
  foreground();
  EXPECT_FALSE(ads.network.adShowing());

  manager().ShowingInterstitial = false;
  GameObject* loading = fixture.scene().createObject("LoadScreen");
  // The presence of this component is what stands for a loading screen; the object has no widgets.
  loading->addComponent<NativeAdLoading>();
  foreground();
  EXPECT_FALSE(ads.network.adShowing());
  loading->destroy();
  // Lets the destruction take effect before the next return to the foreground.
  ads.frames(1);

  foreground();
  EXPECT_TRUE(ads.network.adShowing());
  EXPECT_TRUE(log().contains("Showing OpenAds"));
}

// The first manager stays registered from the moment the second is added, and the second object is
// gone a frame later. Destroying the registered manager makes the lookup return null at once, with
// no frame in between.
TEST_F(AdsManagerTest, ASecondManagerDestroysItselfAndAGoneOneCountsAsNone) {
  GameObject* second = fixture.scene().createObject("AnotherAdsManager");
  second->addComponent<AdsManager>();
  EXPECT_EQ(AdsManager::registered(fixture.engine()), &manager());
  ads.frames(1);
  EXPECT_EQ(fixture.engine().find("AnotherAdsManager"), nullptr);
  EXPECT_EQ(AdsManager::registered(fixture.engine()), &manager());
  manager().gameObject().destroy();
  EXPECT_EQ(AdsManager::registered(fixture.engine()), nullptr);
}

TEST_F(AdsManagerTest, ConsentSequenceStopsOnErrorsAndWhenNotRequired) {
  struct Case {
    ConsentAnswer answer;
    bool formShown;
    // Null when the case has no log line to check.
    const char* errorLine;
  };
  // Required comes last on purpose: its form stays open after the loop and is the one dismissed
  // below.
  for (Case c : {Case{ConsentAnswer::NotRequired, false, nullptr}, Case{ConsentAnswer::Obtained, false, nullptr},
                 Case{ConsentAnswer::Error, false, "Consent information could not be updated."},
                 Case{ConsentAnswer::Required, true, nullptr}}) {
    log().clear();
    ads.network.setConsentAnswer(c.answer);
    // Called directly to run the consent sequence again for each answer on the same manager.
    manager().start();
    ads.seconds(1.2);
    EXPECT_EQ(ads.network.consentFormShowing(), c.formShown);
    if (c.errorLine) {
      EXPECT_TRUE(log().contains(c.errorLine));
    }
  }
  ads.network.dismissConsentForm();
  ads.seconds(1.2);
  EXPECT_TRUE(ads.network.consentFormShowing()) << "shown again while consent stays required";
}

TEST_F(AdsManagerTest, OnlyTheLatestNativeCallbackIsKept) {
  int first = 0, second = 0;
  ads.network.setFill(AdFormat::Native, false);
  manager().RequestNativeAd([&](const std::shared_ptr<NativeAd>&) { ++first; });
  // Adds 100 for a null ad and 1 for a real one, so a single total tells both apart: two failures
  // give 200, and a later success makes it 201.
  manager().RequestNativeAd([&](const std::shared_ptr<NativeAd>& ad) { second += ad ? 1 : 100; });
  ads.seconds(0.6);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 200) << "both failed answers (no fill) reach the latest callback";
  EXPECT_TRUE(log().contains("Native ad failed to load: No fill."));

  ads.network.setFill(AdFormat::Native, true);
  manager().RequestNativeAd([&](const std::shared_ptr<NativeAd>& ad) { second += ad ? 1 : 100; });
  ads.seconds(0.6);
  EXPECT_EQ(second, 201);
  EXPECT_NE(manager().nativeAd(), nullptr);
  manager().ResetNativeAd();
  EXPECT_EQ(manager().nativeAd(), nullptr);
}

// Requests the banner twice but destroys it once, so a second request must not leave an extra
// banner on screen.
TEST_F(AdsManagerTest, TheTopBannerShowsOnceLoadedAndGoesWhenDestroyed) {
  ads.network.setFill(AdFormat::Banner, true);
  manager().RequestBannerTop();
  manager().RequestBannerTop();
  EXPECT_FALSE(ads.network.bannerShowing());
  ads.seconds(0.6);
  EXPECT_TRUE(ads.network.bannerShowing());
  manager().DestroyBannerTop();
  EXPECT_FALSE(ads.network.bannerShowing());
}

}  // namespace
}  // namespace ot
