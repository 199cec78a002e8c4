/*
 * Checks the spinning wheel by driving it frame by frame through a WheelRig and reading back what
 * it left in the save, the labels, the buttons and the log. Most tests set the wheel's public
 * state by hand, such as its angle, speed or flags, run a few frames and look at the result, so a
 * single stage can be tested without a whole spin. The cases follow a spin from full speed through
 * slowing down to the payout, then cover the timed offers, unreadable stamps, the first start and
 * the buttons. Time comes from the engine clock, so stamps can be compared as exact strings.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/definitions/save_keys.h"
#include "rewards/wheel_sectors.h"
#include "wheel_rig.h"

namespace ot {
namespace {

// gtest builds a new fixture for each test, so neither the save nor the wheel carries over between
// tests. Cases looped inside one test do share them, which is why the loops below reset what they
// check.
struct SpinningWheelTest : ::testing::Test {
  test::WheelRig rig;
  SpinningWheel& wheel() { return *rig.wheel; }
  int cash() { return rig.prefs().getInt(keys::kCurrency); }
  // The wheel comes to rest at `degrees` in the next frame.
  void settleAt(float degrees) {
    rig.setAngle(degrees);
    // Raising the flag by hand makes the next frame pay without a spin before it. The payout
    // lowers it again, so it has to be set on each call.
    wheel().giveinaam = true;
    rig.frames(1);
  }
};

// Each sector at its upper end, just below it and just above it, plus the ends of a turn.
TEST_F(SpinningWheelTest, PaysTheSectorOfTheAngleLowerEndOpenUpperEndClosed) {
  struct Case {
    float angle;
    int prize;
    const char* label;
  };
  // The last row wraps whole turns: 405 is 45 and still in the first sector, while -90 is 270, the
  // closed upper end of the sector that pays 100.
  const Case cases[] = {
      {0.01f, 10, "Earned $ 10"},     {44.99f, 10, "Earned $ 10"},  {45, 10, "Earned $ 10"},
      {45.01f, 80, "Earned $ 80"},    {89.99f, 80, "Earned $ 80"},  {90, 80, "Earned $ 80"},
      {90.01f, 20, "Earned $ 20"},    {134.99f, 20, "Earned $ 20"}, {135, 20, "Earned $ 20"},
      {135.01f, 0, "NO REWARD"},      {170, 0, "NO REWARD"},        {180, 0, "NO REWARD"},
      {180.01f, 50, "Earned $ 50"},   {200, 50, "Earned $ 50"},     {225, 50, "Earned $ 50"},
      {225.01f, 100, "Earned $ 100"}, {270, 100, "Earned $ 100"},   {270.01f, 30, "Earned $ 30"},
      {315, 30, "Earned $ 30"},       {315.01f, 0, "NO REWARD"},    {359.99f, 0, "NO REWARD"},
      {405, 10, "Earned $ 10"},       {-90, 100, "Earned $ 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    // Without this, the stamp left by the previous case would satisfy the hasKey check below.
    rig.prefs().deleteKey(keys::kHello);
    // Cash adds up over the cases, so each one is judged by the difference it makes.
    int before = cash();
    settleAt(c.angle);
    EXPECT_EQ(cash() - before, c.prize);
    EXPECT_EQ(wheel().reward, c.prize);
    EXPECT_EQ(wheel().rewardLabel->text, c.label);
    EXPECT_TRUE(rig.prefs().hasKey(keys::kHello)) << "a NO REWARD sector still stamps the prize time";
    EXPECT_FALSE(wheel().giveinaam);
  }
}

TEST_F(SpinningWheelTest, ExactlyZeroPaysNothingAndStampsNothing) {
  rig.prefs().setInt(keys::kCurrency, 300);
  // With this leftover reward, a wheel that paid the old value at angle zero would show 380
  // instead of 300.
  wheel().reward = 80;
  // A full turn is angle 0, which the open lower end of the first sector leaves out.
  settleAt(360);
  EXPECT_EQ(cash(), 300);
  EXPECT_EQ(wheel().rewardLabel->text, "GOOD LUCK!");
  EXPECT_FALSE(rig.prefs().hasKey(keys::kHello));
  EXPECT_TRUE(wheel().spinWheelPanel->activeSelf()) << "the panel stays up";
  // The rig starts with this button locked, so the settling frame must have unlocked it even
  // though nothing was won.
  EXPECT_TRUE(wheel().claimRewardButton->interactable);
  EXPECT_FALSE(wheel().giveinaam);
}

TEST_F(SpinningWheelTest, SettlingPaysLogsAndStampsAndThePrizeStaysUpForAWhile) {
  rig.prefs().setInt(keys::kCurrency, 1000);
  // 100 degrees lies between 90 and 135, the sector that pays 20, so 1000 becomes 1020.
  settleAt(100);
  EXPECT_TRUE(wheel().spinWheelPanel->activeSelf()) << "the player sees what they won";
  EXPECT_TRUE(wheel().prizeShown());
  EXPECT_TRUE(rig.engine().log().contains("reward = 20"));
  EXPECT_EQ(cash(), 1020);
  EXPECT_TRUE(wheel().spinButton->interactable);
  EXPECT_TRUE(wheel().claimRewardButton->interactable) << "made usable again once the prize is paid";
  // A first frame without a payout leaves 1 here, as FirstStartMarksTheWheelOnce shows, so the 0
  // comes from the payout.
  EXPECT_EQ(rig.prefs().getInt(keys::kClickable), 0);
  // stampHoursAgo reads the clock when it is called, so this comparison has to come before more
  // frames run.
  EXPECT_EQ(rig.prefs().getString(keys::kHello), rig.stampHoursAgo(0));
  // The count takes 60 frames for a second. Stopping two frames short and then running two more
  // pins down the moment the panel closes.
  rig.frames(static_cast<int>(SpinningWheel::kPrizeShownSeconds * 60) - 2);
  EXPECT_TRUE(wheel().spinWheelPanel->activeSelf());
  rig.frames(2);
  EXPECT_FALSE(wheel().spinWheelPanel->activeSelf());
  EXPECT_FALSE(wheel().prizeShown());
  EXPECT_EQ(cash(), 1020) << "paid once";
  wheel().ClaimReward();
  EXPECT_FALSE(wheel().claimRewardButton->interactable);
}

TEST_F(SpinningWheelTest, CashStaysInsideTheIntegerRange) {
  rig.prefs().setInt(keys::kCurrency, INT32_MAX - 5);
  // 250 degrees pays 100 but only 5 more fit, so the sum must stop at the maximum instead of
  // wrapping to a negative balance.
  settleAt(250);
  EXPECT_EQ(cash(), INT32_MAX);
}

TEST_F(SpinningWheelTest, FullSpeedEndsIntoTheFirstSlowingStepInTheSameFrame) {
  wheel().spin = true;
  wheel().spinAmount = 2;
  // Less than one frame of 1/60 s, so full speed runs out within the next frame.
  wheel().timer = 0.01f;
  rig.frames(1);
  EXPECT_FALSE(wheel().spin);
  EXPECT_TRUE(wheel().stopSpin);
  // The wheel turns by 2 at full speed and by 2 again in the first slowing step. The step shrinks
  // by 0.2 only after turning, which leaves 1.8.
  EXPECT_FLOAT_EQ(wheel().wheelAngle(), 4);
  EXPECT_FLOAT_EQ(wheel().spinAmount, 1.8f);
}

TEST_F(SpinningWheelTest, SlowingFromOneRunsSixFramesAndPaysInTheLast) {
  wheel().stopSpin = true;
  wheel().spinAmount = 1.0f;
  rig.setAngle(200);
  rig.frames(5);
  EXPECT_TRUE(wheel().stopSpin) << "five steps of 0.2 leave a tiny positive step";
  EXPECT_GT(wheel().spinAmount, 0);
  EXPECT_EQ(cash(), 0);
  rig.frames(1);
  EXPECT_FALSE(wheel().stopSpin);
  EXPECT_EQ(wheel().timer, 2);
  // The steps are 1, 0.8, 0.6, 0.4 and 0.2, together 3 degrees from 200. The sixth adds only the
  // rounding rest, and 203 lies in the sector that pays 50.
  EXPECT_NEAR(wheel().wheelAngle(), 203, 1e-3);
  EXPECT_EQ(cash(), 50) << "the frame the step runs out also pays";
}

TEST_F(SpinningWheelTest, FreeGiftFollowsTheHoursComponentSinceThePrize) {
  struct Case {
    const char* what;
    double hoursAgo;  // negative: no stamp
    bool offered;
  };
  // Only the hours part of the elapsed time counts, without whole days: 26 h is one day and 2 h,
  // so no gift, while 36 h is one day and 12 h, so the gift is offered.
  const Case cases[] = {{"never", -1, true}, {"just now", 0, false}, {"11 h", 11, false},
                        {"13 h", 13, true},  {"26 h", 26, false},    {"36 h", 36, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The check only ever unlocks the button, so each case has to lock it again first.
    wheel().freeGiftButton->interactable = false;
    if (c.hoursAgo < 0)
      rig.prefs().deleteKey(keys::kHello);
    else
      rig.prefs().setString(keys::kHello, rig.stampHoursAgo(c.hoursAgo));
    rig.frames(1);
    EXPECT_EQ(wheel().freeGiftButton->interactable, c.offered);
  }
  wheel().freeGiftButton->interactable = true;
  rig.frames(1);
  EXPECT_TRUE(wheel().freeGiftButton->interactable) << "the check never takes the gift away";
}

TEST_F(SpinningWheelTest, VideoOfferFollowsTheMinutesComponent) {
  struct Case {
    const char* what;
    double hoursAgo;
    bool offered;
  };
  // Whole hours drop out here: 1.05 h is 63 minutes, whose minutes part is 3, so it is refused
  // just like 3 minutes.
  const Case cases[] = {{"never", -1, true}, {"3 min", 0.05, false}, {"6 min", 0.1, true}, {"1 h 3 min", 1.05, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wheel().videoButton->interactable = false;
    if (c.hoursAgo < 0)
      rig.prefs().deleteKey(keys::kVideoTime);
    else
      rig.prefs().setString(keys::kVideoTime, rig.stampHoursAgo(c.hoursAgo));
    rig.frames(1);
    EXPECT_EQ(wheel().videoButton->interactable, c.offered);
  }
}

TEST_F(SpinningWheelTest, BadStampCountsAsNoneLogsOnceAndTheWheelGoesOn) {
  rig.prefs().setString(keys::kHello, "not a date");
  // Shaped like a date, but month 13 and day 45 do not exist.
  rig.prefs().setString(keys::kVideoTime, "2026-13-45");
  wheel().spin = true;
  wheel().spinAmount = 5;
  // More than one frame is needed to tell an error logged once from one logged every frame. The
  // wheel turns 5 degrees in each, giving the 15 checked below.
  rig.frames(3);
  EXPECT_TRUE(wheel().freeGiftButton->interactable);
  EXPECT_TRUE(wheel().videoButton->interactable);
  EXPECT_FLOAT_EQ(wheel().wheelAngle(), 15);
  int errors = 0;
  for (const LogLine& line : rig.engine().log().lines()) errors += line.level == LogLevel::Error;
  EXPECT_EQ(errors, 2) << "one line per bad stamp, not one per frame";
}

TEST_F(SpinningWheelTest, FirstStartMarksTheWheelOnce) {
  rig.frames(1);
  EXPECT_EQ(rig.prefs().getInt(keys::kPehliDafa), 1);
  EXPECT_EQ(rig.prefs().getInt(keys::kClickable), 1);
}

TEST(SpinningWheelLaterStart, LeavesTheMarkerAlone) {
  test::WheelRig rig;
  // Saved before any frame runs, so the wheel finds a marker from an earlier start. A first start
  // would end with the clickable value at 1.
  rig.prefs().setInt(keys::kPehliDafa, 1);
  rig.prefs().setInt(keys::kClickable, 0);
  rig.frames(1);
  EXPECT_EQ(rig.prefs().getInt(keys::kClickable), 0);
}

TEST_F(SpinningWheelTest, StaticOfferPaysFiftyEveryPress) {
  rig.frames(1);
  wheel().ViewStaticAD();
  wheel().ViewStaticAD();
  // Two presses in a row pay 50 each, so the offer has no waiting time between them.
  EXPECT_EQ(cash(), 100);
  EXPECT_EQ(rig.prefs().getString(keys::kStaticTime), rig.stampHoursAgo(0));
}

TEST_F(SpinningWheelTest, FreeGiftButtonSwapsThePanels) {
  // The rig shows both panels, so the wheel's panel is hidden first to make its opening visible to
  // the test.
  wheel().spinWheelPanel->setActive(false);
  wheel().FreeGiftButton();
  EXPECT_TRUE(wheel().spinWheelPanel->activeSelf());
  EXPECT_FALSE(wheel().freeGiftPanel->activeSelf());
}

}  // namespace
}  // namespace ot
