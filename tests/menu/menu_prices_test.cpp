/*
 * Checks that the prices the garage shows are the prices it takes. The cost of a purchase is
 * measured as the drop in Currency from a known starting sum, so the tests hold no price list of
 * their own and keep working when prices change.
 */
#include <gtest/gtest.h>

#include <string>

#include "menu/item_badges.h"
#include "menu/upgrades_display.h"
#include "platform/engine/text.h"
#include "tests/menu/menu_fixture.h"

namespace ot::test {
namespace {

constexpr int kStartCash = 5000;

class GaragePriceList : public ::testing::Test {
 protected:
  void SetUp() override {
    game.store().setInt("Currency", kStartCash);
    game.loadMenu();
    game.seconds(0.2);
  }
  // Total spent since SetUp: a balance of 4200 gives 800.
  int charged() { return kStartCash - game.store().getInt("Currency"); }
  // Returns null when the scene has no badges for the category, so callers must check before use.
  const ItemBadges* badgesOf(ItemCategory category) {
    for (const ItemBadges* badges : game.engine().findObjectsOfType<ItemBadges>())
      if (badges->category == category) return badges;
    return nullptr;
  }
  MenuFixture game;
};

struct ItemCase {
  ItemCategory category;
  // A pointer to the menu method that opens this category, which lets one test body serve all
  // five.
  void (MenuScript::*selector)();
};

class ItemPriceShown : public GaragePriceList, public ::testing::WithParamInterface<ItemCase> {};

// The price on the item's badge and on the buy button is the price the purchase takes.
TEST_P(ItemPriceShown, IsThePriceCharged) {
  MenuScript& menu = game.menu();
  menu.CustomizeCarButton();
  (menu.*GetParam().selector)();
  game.frames(1);
  const ItemBadges* badges = badgesOf(GetParam().category);
  ASSERT_NE(badges, nullptr);
  // Badges count from 0 and selectItem from 1, so badges[1] belongs to item 2. Both texts are read
  // before the purchase, to compare what the player saw with what was then taken.
  std::string badge = badges->badges[1]->text;
  std::string buyLabel = menu.customizePriceLabel->text;
  menu.selectItem(GetParam().category, 2);
  menu.CustomizeBuyButton();
  // A refused purchase leaves charged() at 0; stopping here keeps that apart from a wrong label.
  ASSERT_GT(charged(), 0);
  EXPECT_EQ(badge, "$ " + std::to_string(charged()));
  EXPECT_EQ(buyLabel, "BUY FOR $ " + std::to_string(charged()));
}

INSTANTIATE_TEST_SUITE_P(Menu, ItemPriceShown,
                         ::testing::Values(ItemCase{ItemCategory::Spoiler, &MenuScript::SelectSpoliers},
                                           ItemCase{ItemCategory::Neon, &MenuScript::SelectNeons},
                                           ItemCase{ItemCategory::Hood, &MenuScript::SelectHoods},
                                           ItemCase{ItemCategory::Paint, &MenuScript::SelectColors},
                                           ItemCase{ItemCategory::Rim, &MenuScript::SelectRims}));

// Each level slot's price is what buying that level takes.
TEST_F(GaragePriceList, UpgradeSlotPriceIsThePriceCharged) {
  MenuScript& menu = game.menu();
  menu.UpgradeCarButton();
  auto* display = game.engine().findObjectOfType<UpgradesDisplay>();
  ASSERT_NE(display, nullptr);
  // The slots stand in the order repeated presses buy them, from level 2 to level 5.
  Text* slots[] = {display->engineLV2PL, display->engineLV3PL, display->engineLV4PL, display->engineLV5PL};
  int paidBefore = 0;
  for (Text* slot : slots) {
    menu.EngineUpgradeButton();
    // charged() is a running total, so what earlier levels took is subtracted: totals of 300 and
    // then 800 make the second level cost 500.
    int paid = charged() - paidBefore;
    ASSERT_GT(paid, 0);
    EXPECT_EQ(slot->text, "$ " + std::to_string(paid));
    paidBefore = charged();
  }
}

// A menu whose scene handed it no price list gives nothing away.
TEST_F(GaragePriceList, WithoutAPriceListNothingIsSold) {
  MenuScript& menu = game.menu();
  menu.prices = {};
  menu.CustomizeCarButton();
  menu.SelectSpoliers();
  menu.selectItem(ItemCategory::Spoiler, 3);
  menu.CustomizeBuyButton();
  menu.UpgradeCarButton();
  menu.EngineUpgradeButton();
  EXPECT_EQ(charged(), 0);
  EXPECT_FALSE(game.store().hasKey("SPOILER3"));
  EXPECT_FALSE(game.store().hasKey("CAR0SPOILER"));
  // The engine upgrade is stored as the speed level, which must stay at its starting value of 1.
  EXPECT_EQ(game.store().getInt("CAR0SPEEDLEVEL"), 1);
}

}  // namespace
}  // namespace ot::test
