/*
 * Checks how the menu starts from different saves: which car it opens on, what it does to sound
 * and ownership, and where the level list stands. Tests fill the store or the cross-scene state
 * before loadMenu(), because the menu reads them as it starts. One test covers the timer that two
 * messages share.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/engine/scroll_rect.h"
#include "platform/engine/text.h"
#include "scenes/content/cars.h"
#include "tests/menu/menu_fixture.h"

namespace ot::test {
namespace {

struct StoredCarCase {
  int stored;
  int shown;
};

class StoredCarIndex : public ::testing::TestWithParam<StoredCarCase> {};

// The stored index picks a position in every car list: one outside them must not be used.
TEST_P(StoredCarIndex, GarageOpensOnAValidCar) {
  MenuFixture game;
  game.store().setInt("LASTSELECTEDCAR", GetParam().stored);
  game.loadMenu();
  game.seconds(0.2);
  EXPECT_EQ(crossScene().menu.selectedCar, GetParam().shown);
  EXPECT_EQ(crossScene().menu.carcounter, GetParam().shown);
  EXPECT_EQ(game.menu().carNameLabel->text, carContent(GetParam().shown).catalogue.name);
  EXPECT_TRUE(game.menu().cars[static_cast<size_t>(GetParam().shown)]->activeSelf());
}

// Index 11 is still valid and 12 is not; 12, -1 and both int limits fall back to car 0.
INSTANTIATE_TEST_SUITE_P(Menu, StoredCarIndex,
                         ::testing::Values(StoredCarCase{5, 5}, StoredCarCase{11, 11}, StoredCarCase{12, 0},
                                           StoredCarCase{-1, 0}, StoredCarCase{INT_MAX, 0}, StoredCarCase{INT_MIN, 0}));

TEST(MenuStart, LaterStartsKeepStoredSettingsAndOwnership) {
  MenuFixture game;
  game.store().setInt("FIRSTTIME", 1);
  game.store().setInt("UPGRADES", 1);
  // Stored as not owned, to show that a later start still gives car 0 back.
  game.store().setInt("CAR0", 0);
  game.engine().audio().masterVolume = 0.7f;
  game.loadMenu();
  EXPECT_FLOAT_EQ(game.engine().audio().masterVolume, 0.0f) << "claimed gift and no SOUND key: silent";
  EXPECT_FALSE(game.menu().firstTimeCashSprite->activeSelf());
  EXPECT_EQ(game.store().getInt("CAR0"), 1);
  EXPECT_FALSE(game.store().hasKey("CAR0SPEEDLEVEL")) << "levels are only written on the first start";
}

TEST(MenuStart, UnclaimedGiftPutsTheSoundBackToFull) {
  MenuFixture game;
  game.store().setFloat("SOUND", 0.3f);
  game.loadMenu();
  EXPECT_FLOAT_EQ(game.store().getFloat("SOUND"), 1.0f);
  EXPECT_FLOAT_EQ(game.engine().audio().masterVolume, 1.0f);
  EXPECT_TRUE(game.menu().firstTimeCashSprite->activeSelf());
  game.menu().ClaimCashButton();
  // The second press is deliberate: the gift is paid once, so Currency ends at 500 and not 1000.
  game.menu().ClaimCashButton();
  EXPECT_EQ(game.store().getInt("Currency"), 500);
  EXPECT_FALSE(game.menu().firstTimeCashSprite->activeSelf());
}

// While both messages are up the shared countdown runs twice per frame, and the one whose
// step reaches zero is hidden.
TEST(MenuMessages, BothMessagesShareOneCountdown) {
  MenuFixture game;
  game.loadMenu();
  MenuScript& menu = game.menu();
  menu.errorMessage->setEnabled(true);
  menu.cannotApplyColor->setEnabled(true);
  // With two steps of 1/60 second per frame, 59 frames use up 118/60, about 1.97 seconds, and 61
  // frames about 2.03. The countdown has to run out between the two.
  game.frames(59);
  EXPECT_TRUE(menu.errorMessage->enabled());
  EXPECT_TRUE(menu.cannotApplyColor->enabled());
  game.frames(2);
  EXPECT_NE(menu.errorMessage->enabled(), menu.cannotApplyColor->enabled()) << "exactly one is hidden";
  // The timer is set back when it runs out, so it is above 1 again and not close to 0.
  EXPECT_GT(menu.errortimer, 1.0f);
}

TEST(MenuStart, ReturningFromACompletedLevelOpensTheLevelListOnce) {
  MenuFixture game;
  // Opening levels 2 to 11 leaves 12 as the lowest locked one, which puts the slider at 0.25
  // below.
  for (int level = 2; level <= 11; ++level) game.store().setInt("lvl" + std::to_string(level), 1);
  crossScene().menu.check = true;
  game.loadMenu();
  EXPECT_TRUE(game.engine().log().contains("CHECK CHECK"));
  // The flag is cleared once used, so the next start of the menu does not open the level list
  // again.
  EXPECT_FALSE(crossScene().menu.check);
  EXPECT_TRUE(game.menu().challangesSelection->activeSelf());
  EXPECT_FALSE(game.menu().mainPanel->activeSelf());
  game.seconds(0.3);
  EXPECT_FLOAT_EQ(game.menu().LevelSlider->horizontalNormalizedPosition, 0.25f);
  EXPECT_TRUE(game.menu().challangesSelection->activeSelf()) << "the garage opens behind the list";
  EXPECT_TRUE(game.menu().carsSelectionPanel->activeSelf());
}

struct LockCase {
  int lowestLocked;  // 0: every level open
  float lastUnlocked;
};

class LevelListPosition : public ::testing::TestWithParam<LockCase> {};

TEST_P(LevelListPosition, ComesFromTheLowestLockedLevel) {
  MenuFixture game;
  // A lowest locked level of 12 opens levels 2 to 11, and 0 opens them up to kLevelCount. Level 1
  // needs no key.
  int open = GetParam().lowestLocked == 0 ? MenuScript::kLevelCount : GetParam().lowestLocked - 1;
  for (int level = 2; level <= open; ++level) game.store().setInt("lvl" + std::to_string(level), 1);
  // Where a level is locked this writes an explicit 0, so a key that exists with the value 0 must
  // count as locked too.
  game.store().setInt("lvl40", GetParam().lowestLocked == 0 ? 1 : 0);
  game.loadMenu();
  EXPECT_FLOAT_EQ(game.menu().lastUnlocked, GetParam().lastUnlocked);
  // Position 0.0 comes up both when level 2 is locked and when no level is, and thisthis tells the
  // two apart.
  EXPECT_EQ(game.menu().thisthis, GetParam().lowestLocked == 0);
}

INSTANTIATE_TEST_SUITE_P(Menu, LevelListPosition,
                         ::testing::Values(LockCase{2, 0.0f}, LockCase{12, 0.25f}, LockCase{36, 0.85f},
                                           LockCase{37, 1.0f}, LockCase{40, 1.0f}, LockCase{0, 0.0f}));

}  // namespace
}  // namespace ot::test
