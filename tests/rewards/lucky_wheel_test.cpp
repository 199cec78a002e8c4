/*
 * Checks that the lucky wheel pays for what the player sees. Angles are looked up in the sector
 * table and compared with the colour actually drawn under the pointer, both for angles set by hand
 * and after a real spin. Other tests follow the wheel's state from frame to frame: repeatable
 * seeds, the wait before the next gift, locked buttons and closing without a prize. Payouts are
 * read as changes of the stored currency.
 */
#include <gtest/gtest.h>

#include <set>

#include "menu_rewards.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "render/render_fixture.h"
#include "scenes/menu_rewards.h"

namespace ot {
namespace {

struct SpinResult {
  float angle;
  int paid;
};

// Opens the wheel from the free-gift panel and lets the spin run out.
SpinResult spinOnce(test::MenuRewards& menu) {
  SaveStore& prefs = menu.game.store();
  // Read before the spin, so that paid holds the gain alone and not the whole balance.
  int before = prefs.getInt(keys::kCurrency);
  menu.wheelPanel().OpenFreeGiftButton();
  menu.wheel().FreeGiftButton();
  // The panel closes once the prize is paid. The limit of 1200 frames ends the loop if that never
  // happens, and callers can tell by the panel still being active.
  for (int frame = 0; frame < 60 * 20 && menu.wheel().spinWheelPanel->activeSelf(); ++frame) menu.game.frames(1);
  return {menu.wheel().wheelAngle(), prefs.getInt(keys::kCurrency) - before};
}

// The lower bound is excluded and the upper included, so an angle on a shared border belongs to
// one sector only: with bounds 40 and 80, 80 matches and 40 does not. An angle in no sector gives
// the table's size, which must not be used as an index.
size_t sectorIndexAt(float angle) {
  for (size_t i = 0; i < kWheelSectors.size(); ++i)
    if (angle > kWheelSectors[i].lowerAngle && angle <= kWheelSectors[i].upperAngle) return i;
  return kWheelSectors.size();
}

// The sector whose art colour is nearest the pixel just under the pointer's tip.
size_t drawnSectorUnderPointer(test::MenuRewards& menu, test::Snapshot& shot) {
  GameObject* pointer = menu.wheel().spinWheelPanel->findByPath("Card/Pointer");
  UiRect tip = pointer->getComponent<Image>()->screenRect();
  // Samples 8 pixels below the middle of the pointer's lower edge, which is on the wheel and clear
  // of the pointer.
  Color seen =
      shot.draw(menu.game.engine()).pixel(static_cast<int>(tip.x + tip.w / 2), static_cast<int>(tip.y + tip.h + 8));
  size_t nearest = 0;
  float best = 1e9f;
  for (size_t i = 0; i < kWheelSectorColors.size(); ++i) {
    const Color& c = kWheelSectorColors[i];
    // The distance is the sum of the three channel differences. Some sector is always nearest, so
    // the limit after the loop is what exposes a pixel showing something else.
    float d = std::abs(c.r - seen.r) + std::abs(c.g - seen.g) + std::abs(c.b - seen.b);
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  EXPECT_LT(best, 0.05f) << "the pixel is a sector's own colour";
  return nearest;
}

TEST(LuckyWheel, TheDrawnSectorUnderThePointerIsTheOneTheTableReads) {
  test::MenuRewards menu;
  test::Snapshot shot;
  // Shows the panel without starting a spin, so the angles set below stay put.
  menu.wheel().spinWheelPanel->setActive(true);
  // Every ten degrees, and two degrees either side of each border between sectors.
  std::vector<float> angles;
  for (float angle = 4; angle < 360; angle += 10) angles.push_back(angle);
  for (const WheelSector& sector : kWheelSectors) {
    angles.push_back(sector.upperAngle - 2);
    // Two degrees past the last border may exceed a full turn, so the angle is wrapped back into
    // the table's range.
    angles.push_back(normalizedWheelAngle(sector.upperAngle + 2));
  }
  for (float angle : angles) {
    SCOPED_TRACE(angle);
    menu.wheel().wheel->transform().setLocalEulerAngles({0, 0, angle});
    EXPECT_EQ(drawnSectorUnderPointer(menu, shot), sectorIndexAt(angle));
  }
}

TEST(LuckyWheel, ASpinPaysTheSectorDrawnUnderThePointer) {
  test::MenuRewards menu(5);
  test::Snapshot shot;
  SpinResult result = spinOnce(menu);
  ASSERT_FALSE(menu.wheel().spinWheelPanel->activeSelf()) << "the spin came to rest and paid";
  // Paying hid the panel, and it has to be shown again to be drawn. The wheel still stands where
  // it stopped.
  menu.wheel().spinWheelPanel->setActive(true);
  size_t drawn = drawnSectorUnderPointer(menu, shot);
  EXPECT_EQ(drawn, sectorIndexAt(result.angle));
  EXPECT_EQ(result.paid, kWheelSectors[drawn].prize);
}

TEST(LuckyWheel, TheSeedRepeatsASpinAndSpinsVary) {
  std::set<int> angles;
  for (uint64_t seed : {1, 2, 3, 4}) {
    // Two menus with the same seed must agree exactly, angle and prize alike.
    test::MenuRewards first(seed), again(seed);
    SpinResult a = spinOnce(first), b = spinOnce(again);
    EXPECT_EQ(a.angle, b.angle);
    EXPECT_EQ(a.paid, b.paid);
    angles.insert(static_cast<int>(a.angle));
  }
  // Angles are cut to whole degrees, so two of the four seeds may meet by chance without failing
  // the test.
  EXPECT_GE(angles.size(), 3u);
}

TEST(LuckyWheel, TheGiftIsUsedUpUntilTheCheckOffersItAgain) {
  test::MenuRewards menu;
  Button* gift = menu.wheel().freeGiftButton;
  EXPECT_TRUE(gift->interactable) << "no prize yet";
  spinOnce(menu);
  EXPECT_EQ(menu.wheelPanel().spinsStarted, 1);
  menu.game.frames(1);
  EXPECT_FALSE(gift->interactable);
  // The clock counts in seconds. Eleven hours are too few and thirteen in total are enough, so the
  // wait ends somewhere between. A frame has to run after each move before the button reflects it.
  menu.game.engine().clock().moveBy(11 * 3600.0);
  menu.game.frames(1);
  EXPECT_FALSE(gift->interactable);
  menu.game.engine().clock().moveBy(2 * 3600.0);
  menu.game.frames(1);
  EXPECT_TRUE(gift->interactable);
  menu.wheel().FreeGiftButton();
  menu.game.frames(1);
  EXPECT_TRUE(menu.wheel().spin);
  EXPECT_EQ(menu.wheel().timer, 2) << "only the first spin's time is drawn; later ones keep the wheel's";
}

TEST(LuckyWheel, EachOpeningStartsOneSpinAndLocksTheButtonsWhileItTurns) {
  test::MenuRewards menu;
  menu.wheel().FreeGiftButton();
  menu.game.frames(1);
  EXPECT_TRUE(menu.wheel().spin);
  EXPECT_GT(menu.wheel().spinAmount, 0);
  EXPECT_FALSE(menu.wheel().spinButton->interactable);
  EXPECT_FALSE(menu.wheel().claimRewardButton->interactable);
  // The panel stays open over these frames, so a start repeated on each update would raise the
  // count above 1.
  menu.game.frames(30);
  EXPECT_EQ(menu.wheelPanel().spinsStarted, 1) << "one spin per opening";
}

TEST(LuckyWheel, ClaimButtonClosesAWheelThatPaidNothing) {
  test::MenuRewards menu;
  SpinningWheel& wheel = menu.wheel();
  wheel.FreeGiftButton();
  menu.game.frames(1);
  // Puts the wheel at rest on 0 by hand, an angle that pays nothing. The next frame therefore
  // leaves the panel open and enables the claim button, which is then the way out.
  wheel.spin = false;
  wheel.wheel->transform().setLocalEulerAngles({0, 0, 0});
  wheel.giveinaam = true;
  menu.game.frames(1);
  ASSERT_TRUE(wheel.spinWheelPanel->activeSelf());
  ASSERT_TRUE(wheel.claimRewardButton->interactable);
  wheel.claimRewardButton->click();
  EXPECT_FALSE(wheel.spinWheelPanel->activeSelf());
  EXPECT_EQ(menu.game.store().getInt(keys::kCurrency), 500) << "nothing is paid for a wheel at rest on 0";
}

}  // namespace
}  // namespace ot
