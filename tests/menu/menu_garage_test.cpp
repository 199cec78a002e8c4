/*
 * Drives the garage of the real menu: choosing a car, previewing items, buying, and passing
 * arguments outside the valid range. Tests write ownership and item keys first, open the garage,
 * call the button handlers directly, and then read the store, the showroom car and the cross-scene
 * state.
 */
#include <gtest/gtest.h>

#include "menu/main_menu_car_script.h"
#include "platform/engine/material.h"
#include "tests/menu/menu_fixture.h"

namespace ot::test {
namespace {

class Garage : public ::testing::Test {
 protected:
  void openGarage() {
    game.loadMenu();
    game.seconds(0.2);
  }
  void showCar(int car) {
    while (crossScene().menu.carcounter != car) game.menu().NextCarButton();
  }
  MainMenuCarScript& shown() { return *game.menu().showroomCar(); }
  MenuFixture game;
};

// The race paints the body with the colour of the chosen car's saved paint; a car without
// one leaves the previous colour, and a stored index naming no paint is not used.
TEST_F(Garage, ChosenCarCarriesItsSavedPaintColour) {
  game.store().setInt("CAR1", 1);
  game.store().setInt("CAR3", 1);
  game.store().setInt("CAR4", 1);
  game.store().setInt("CAR1PAINT", 2);
  game.store().setInt("CAR4PAINT", 57);
  openGarage();
  showCar(1);
  game.menu().SelectCarButton();
  // The stored paint counts from 0, so CAR1PAINT 2 is colors[2].
  Color car1Paint = shown().colors[2]->color;
  EXPECT_EQ(crossScene().menu.SelectedColor.r, car1Paint.r);
  EXPECT_EQ(crossScene().menu.SelectedColor.a, car1Paint.a);
  // Car 3 has no paint key and car 4 stores 57, so both must leave car 1's colour in place.
  for (int car : {3, 4}) {
    game.menu().GarageButton();
    showCar(car);
    game.menu().SelectCarButton();
    EXPECT_EQ(crossScene().menu.SelectedColor.g, car1Paint.g) << "car " << car;
    EXPECT_EQ(game.store().getInt("LASTSELECTEDCAR"), car);
  }
}

TEST_F(Garage, PreviewOfAnUnboughtItemIsUndoneWhenTheCarComesBack) {
  game.store().setInt("CAR2", 1);
  game.store().setInt("CAR2HOOD", 4);
  openGarage();
  showCar(2);
  game.menu().CustomizeCarButton();
  game.menu().SelectHoods();
  game.menu().selectItem(ItemCategory::Hood, 7);
  // selectItem counts from 1 while the list and the stored value count from 0: item 7 is hoods[6],
  // and the saved 4 is hoods[4].
  EXPECT_TRUE(shown().hoods[6]->activeSelf());
  EXPECT_FALSE(shown().hoods[4]->activeSelf());
  EXPECT_EQ(game.store().getInt("CAR2HOOD"), 4);
  // Going to the next car and back dresses car 2 from the store again, and the preview was never
  // written there.
  game.menu().NextCarButton();
  game.menu().PreviousCarButton();
  EXPECT_TRUE(shown().hoods[4]->activeSelf());
  EXPECT_FALSE(shown().hoods[6]->activeSelf());
}

TEST_F(Garage, RimPreviewReachesAllFourWheels) {
  openGarage();
  game.menu().CustomizeCarButton();
  game.menu().SelectRims();
  game.menu().selectItem(ItemCategory::Rim, 6);
  // Taking addresses keeps the loop from copying the four lists. Item 6 is index 5 on each wheel.
  for (const auto* wheel : {&shown().tyresFL, &shown().tyresFR, &shown().tyresRL, &shown().tyresRR}) {
    EXPECT_TRUE((*wheel)[5]->activeSelf());
    EXPECT_FALSE((*wheel)[0]->activeSelf());
  }
  EXPECT_EQ(game.menu().rimNumber, 6);
  EXPECT_TRUE(game.menu().buyCustomizeButton->activeSelf());
}

TEST_F(Garage, BuyWithNothingPreviewedBuysNothing) {
  game.store().setInt("Currency", 1000);
  openGarage();
  game.menu().CustomizeCarButton();
  game.menu().SelectSpoliers();
  // Opening the category selects no item, so the purchase must leave both the cash and the item
  // keys untouched.
  game.menu().CustomizeBuyButton();
  EXPECT_EQ(game.store().getInt("Currency"), 1000);
  EXPECT_FALSE(game.store().hasKey("SPOILER0"));
  EXPECT_FALSE(game.store().hasKey("CAR0SPOILER"));
}

TEST_F(Garage, OutOfRangeArgumentsAreIgnored) {
  game.store().setInt("Currency", 1000);
  openGarage();
  game.menu().selectItem(ItemCategory::Spoiler, 11);
  game.menu().selectItem(ItemCategory::Neon, 0);
  game.menu().SelectLevel(41);
  game.menu().SelectLevel(0);
  game.menu().DailyBonus(7);
  game.menu().SelectEnv(11);
  // Calls the reward handler directly, with no ad shown, so the handler itself must refuse
  // environment 1.
  game.menu().HandleUserEarnedRewardEnv(1);
  EXPECT_EQ(game.store().getInt("Currency"), 1000);
  EXPECT_FALSE(game.store().hasKey("SPOILER11"));
  EXPECT_FALSE(game.store().hasKey("ENV1"));
  EXPECT_EQ(crossScene().levels.levelNumber, 0);
}

}  // namespace
}  // namespace ot::test
