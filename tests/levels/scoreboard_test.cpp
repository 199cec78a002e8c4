/*
 * Runs the results screen against a reduced race scene and checks its labels, the saved cash and
 * the double-reward advert. A test runs one frame, sets the tracker's statistics, calls
 * DisplayResults to show and credit the race, then pays the double reward directly through
 * HandleShowResult, through rewardCallback or by playing an ad. The balance is read back from the
 * fixture's store, so a label and the money actually saved are checked separately.
 */
#include <gtest/gtest.h>

#include <climits>

#include "levels/results_scene.h"
#include "platform/ads/ad_overlay.h"
#include "platform/racing/kit_settings.h"
#include "support/ads_rig.h"

namespace ot {
namespace {

// The engine's kit settings pay 100 / 50 / 20 / 30.
struct ScoreboardTest : ::testing::Test {
  // A registered manager holding a rewarded interstitial.
  test::AdsRig& adsReady() {
    ads = std::make_unique<test::AdsRig>(fixture.engine());
    // Loading takes simulated time, so the clock must run on before ViewVideoAd can find an ad to
    // show.
    ads->manager->CreateAndLoadRewardedInterstitial();
    ads->seconds(0.6);
    return *ads;
  }

  // Needs the scene's tracker and must come before DisplayResults, which turns these numbers into
  // labels and cash. The score defaults to 0 because it is only displayed: the worked example
  // earns the same money with 4321.9 as with 0.
  void race(float d, int n, float h, float o, float s = 0) {
    scene.tracker->distance = d;
    scene.tracker->nearMisses = n;
    scene.tracker->highSpeed = h;
    scene.tracker->opposite = o;
    scene.tracker->score = s;
  }
  int cash() { return fixture.store().getInt("Currency"); }

  test::ResultsScene scene;
  // Declared after scene because the build entry captures the scene's address, and before ads
  // because the rig takes this engine. Members are destroyed in reverse, so the rig goes first.
  test::EngineFixture fixture{{scene.entry()}};
  std::unique_ptr<test::AdsRig> ads;
};

TEST_F(ScoreboardTest, OneLineSaysWhatTheRaceReallyAddedToTheCash) {
  struct Case {
    int startCash;
    const char* afterRace;
    const char* afterDoubleReward;
  };
  // The race credits 2 * 1658 = 3316 and the reward 2 * 1725 = 3450, together 6766. Starting 1000
  // below INT_MAX, only 1000 of the 3316 fits and the reward adds nothing, so the line stays at
  // 1000: it reports the growth of the balance, not the amount earned.
  for (const Case& c : {Case{0, "+ $ 3316 added", "+ $ 6766 added"},
                        Case{INT_MAX - 1000, "+ $ 1000 added", "+ $ 1000 added"},  // held at the top
                        Case{INT_MAX, "+ $ 0 added", "+ $ 0 added"}}) {
    // Each case gets its own scene and engine, since a paid reward leaves isVideoWatched set and
    // the cash changed.
    test::ResultsScene results;
    test::EngineFixture game{{results.entry()}};
    game.store().setInt("Currency", c.startCash);
    game.frames(1);
    results.tracker->distance = 12.345f;
    results.tracker->nearMisses = 7;
    results.tracker->highSpeed = 3.7f;
    results.tracker->opposite = 2.25f;
    results.board->DisplayResults();
    EXPECT_EQ(results.board->cashAddedLabel->text, c.afterRace) << c.startCash;
    results.board->HandleShowResult();
    EXPECT_EQ(results.board->cashAddedLabel->text, c.afterDoubleReward) << c.startCash;
  }
}

// The statistics earn 12.345 * 100 = 1234, 7 * 50 = 350, 3.7 * 20 = 74 and 2.25 * 30 = 67,
// fractions dropped. All four make the shown 1725; the first three make the credit, 1658, which is
// saved as TEMPSCORE and added to the cash twice.
TEST_F(ScoreboardTest, WorkedExamplePaysTheCreditTwiceWithoutTheOppositeCash) {
  fixture.frames(1);
  race(12.345f, 7, 3.7f, 2.25f, 4321.9f);
  scene.board->DisplayResults();

  Scoreboard& b = *scene.board;
  EXPECT_EQ(b.totalScore->text, "4321");
  EXPECT_EQ(b.totalDistance->text, "12.35");
  EXPECT_EQ(b.totalNearMiss->text, "7");
  EXPECT_EQ(b.totalOverspeed->text, "3.7");
  EXPECT_EQ(b.totalOppositeDirection->text, "2.3");
  EXPECT_EQ(b.totalDistanceMoney->text, "1234");
  EXPECT_EQ(b.totalNearMissMoney->text, "350");
  EXPECT_EQ(b.totalOverspeedMoney->text, "74");
  EXPECT_EQ(b.totalOppositeDirectionMoney->text, "67");
  EXPECT_EQ(b.totalMoney->text, "1725");
  EXPECT_EQ(b.subTotalMoney->text, "");
  EXPECT_EQ(b.tempGold, 1725);
  EXPECT_EQ(b.scoretemp, 1658);
  EXPECT_EQ(cash(), 3316);
  EXPECT_EQ(fixture.store().getInt("TEMPSCORE"), 1658);
  EXPECT_TRUE(b.doubleScoreLabel->activeSelf());
  EXPECT_FALSE(scene.tracker->gameObject().activeSelf());
  EXPECT_TRUE(scene.ding->isPlaying());
  EXPECT_EQ(scene.messages->received, (std::vector<std::string>{"Animate", "GetNumber"}));

  // The reward doubles the shown total, so the opposite-direction 67 that the credit left out is
  // paid here: 2 * 1725 = 3450.
  b.HandleShowResult();
  EXPECT_EQ(b.totalMoney->text, "3450");
  EXPECT_EQ(cash(), 3316 + 3450);
  EXPECT_EQ(b.tempGold, 3450);
  EXPECT_TRUE(b.isVideoWatched);
}

// Starting from 500 rather than nothing shows that an empty race leaves an existing balance as it
// was.
TEST_F(ScoreboardTest, ZeroStatisticsShowZerosAndCreditNothing) {
  fixture.store().setInt("Currency", 500);
  fixture.frames(1);
  scene.board->DisplayResults();
  Scoreboard& b = *scene.board;
  EXPECT_EQ(b.totalDistance->text, "0.00");
  EXPECT_EQ(b.totalOverspeed->text, "0.0");
  EXPECT_EQ(b.totalOppositeDirection->text, "0.0");
  for (Text* label : {b.totalScore, b.totalNearMiss, b.totalDistanceMoney, b.totalNearMissMoney, b.totalOverspeedMoney,
                      b.totalOppositeDirectionMoney, b.totalMoney})
    EXPECT_EQ(label->text, "0");
  EXPECT_EQ(cash(), 500);
  EXPECT_EQ(fixture.store().getInt("TEMPSCORE"), 0);
}

TEST_F(ScoreboardTest, OppositeDirectionOnlyIsShownButPaidOnlyByTheDoubleReward) {
  fixture.frames(1);
  race(0, 0, 0, 2.25f);
  scene.board->DisplayResults();
  EXPECT_EQ(scene.board->totalMoney->text, "67");
  EXPECT_EQ(cash(), 0);
  // The key must exist even when the credit is zero, so hasKey tells a written 0 from a key never
  // saved.
  EXPECT_TRUE(fixture.store().hasKey("TEMPSCORE"));
  EXPECT_EQ(fixture.store().getInt("TEMPSCORE"), 0);
  scene.board->HandleShowResult();
  EXPECT_EQ(cash(), 134);
  EXPECT_EQ(scene.board->totalMoney->text, "134");
}

TEST_F(ScoreboardTest, CashIsHeldAtTheLargestBalanceInsteadOfWrapping) {
  fixture.store().setInt("Currency", INT_MAX - 10);
  fixture.frames(1);
  // Every product here is far beyond the int range, so both the conversion to whole money and the
  // additions have to clamp.
  race(1e30f, INT_MAX, 1e30f, 1e30f, 1e30f);
  scene.board->DisplayResults();
  EXPECT_EQ(cash(), INT_MAX);
  scene.board->HandleShowResult();
  EXPECT_EQ(cash(), INT_MAX);
  // Doubling a total already at the limit must not wrap round to a negative number.
  EXPECT_GT(scene.board->tempGold, 0);
}

TEST_F(ScoreboardTest, DoubleRewardButtonNeedsALoadedAdAndPaysOnce) {
  fixture.frames(1);
  race(12.345f, 7, 3.7f, 2.25f);
  scene.board->DisplayResults();
  const int paid = cash();

  scene.board->ViewVideoAd();  // no ad manager registered
  // Passing false leaves the network with no ad to give, so the load below comes back empty until
  // setFill changes that.
  test::AdsRig unfilled(fixture.engine(), false);
  unfilled.manager->CreateAndLoadRewardedInterstitial();
  unfilled.seconds(0.6);
  scene.board->ViewVideoAd();  // registered, but nothing loaded
  EXPECT_FALSE(unfilled.network.adShowing());
  EXPECT_EQ(cash(), paid);

  unfilled.network.setFill(AdFormat::RewardedInterstitial, true);
  unfilled.manager->CreateAndLoadRewardedInterstitial();
  unfilled.seconds(0.6);
  scene.board->ViewVideoAd();
  ASSERT_TRUE(unfilled.network.adShowing());
  // Runs just past the countdown, when the reward is granted; 3450 is twice the shown 1725.
  unfilled.seconds(AdOverlay::kRewardedCountdown + 0.1);
  EXPECT_EQ(cash(), paid + 3450);
  EXPECT_EQ(scene.board->totalMoney->text, "3450");

  unfilled.seconds(0.6);  // the next one has loaded
  // With an ad ready again, only the reward already paid can keep this tap from showing it.
  scene.board->ViewVideoAd();
  EXPECT_FALSE(unfilled.network.adShowing());
  EXPECT_EQ(cash(), paid + 3450);
}

TEST_F(ScoreboardTest, AnAdClosedBeforeItsRewardLeavesTheButtonUsable) {
  fixture.frames(1);
  test::AdsRig& rig = adsReady();
  // The simulated player now leaves at the skip point instead of sitting through the countdown, so
  // the ad closes with no reward.
  rig.network.setWatchRewarded(false);
  scene.board->ViewVideoAd();
  EXPECT_TRUE(rig.network.adShowing());
  rig.seconds(AdOverlay::kSkipAfter + 0.1);
  EXPECT_FALSE(rig.network.adShowing());
  // Gives the next ad time to load; otherwise the second tap would fail for want of an ad,
  // whatever the button's state.
  rig.seconds(0.6);
  scene.board->ViewVideoAd();
  EXPECT_TRUE(rig.network.adShowing());
  EXPECT_FALSE(scene.board->isVideoWatched);
}

TEST_F(ScoreboardTest, ARewardDeliveredTwiceIsPaidOnce) {
  fixture.frames(1);
  race(12.345f, 7, 3.7f, 2.25f);
  scene.board->DisplayResults();
  const int paid = cash();
  RewardCallback reward = scene.board->rewardCallback();
  reward(Reward{});
  reward(Reward{});
  // Frames run before the cash is read, so a second payment put off to a later frame would still
  // be caught.
  fixture.frames(2);
  EXPECT_EQ(cash(), paid + 3450);
}

TEST_F(ScoreboardTest, EndAudioStopsTheDingAndPropertiesFollowTheKit) {
  fixture.frames(1);
  scene.board->DisplayResults();
  scene.board->endAudio();
  EXPECT_FALSE(scene.ding->isPlaying());
  // Changed after the results were displayed: the property must read the kit's current value, not
  // a copy taken earlier, while the distance rate keeps its 100.
  KitSettings::of(fixture.engine()).oppositeMoney = 7;
  EXPECT_EQ(scene.board->totalOppositeDirectionMP(), 7);
  EXPECT_EQ(scene.board->totalDistanceMoneyMP(), 100);
}

// Uses its own scene because the shared fixture builds one with a tracker. With no statistics to
// read, DisplayResults must stop after the sound: no label, message or save key is written.
TEST(ScoreboardWithoutTracker, OnlyTheDingPlays) {
  test::ResultsScene scene;
  test::EngineFixture fixture{{scene.entry(false)}};
  fixture.frames(1);
  scene.board->DisplayResults();
  EXPECT_TRUE(scene.ding->isPlaying());
  EXPECT_EQ(scene.board->totalMoney->text, "");
  EXPECT_FALSE(scene.board->doubleScoreLabel->activeSelf());
  EXPECT_FALSE(fixture.store().hasKey("Currency"));
  EXPECT_TRUE(scene.messages->received.empty());
}

}  // namespace
}  // namespace ot
