/*
 * Walks the garage screen by focus alone and checks that its buttons can be reached, that buttons
 * of other screens cannot, and that a press runs the matching menu method.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/menu_fixture.h"
#include "support/focus_walk.h"

namespace ot {
namespace {

bool has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(MenuFocus, TheDPadReachesEveryButtonOfTheGarageAndAPressesEach) {
  test::MenuFixture game;
  game.loadMenu();
  game.seconds(0.5);
  // A new save opens with the gift dialog up, so it is claimed first to leave the garage's own
  // buttons in focus.
  game.menu().ClaimCashButton();
  game.frames(2);
  FocusNavigator& navigator = FocusNavigator::of(game.engine());
  test::FocusWalk walk = test::walkFocus(game.engine(), [&] {
    navigator.process(game.engine());
    game.frames(1);
  });
  for (const char* name : {"GarageBacktoMainButton", "PreviousCarButton", "NextCarButton", "CustomizeCarButton",
                           "UpgradeCarButton", "SelectCarButton"})
    EXPECT_TRUE(has(walk.targets, name)) << name;
  // Nothing from the screens and dialogs that are not up.
  for (const char* name : {"ClaimCashButton", "SettingsBackButton", "PlayGameButton", "SelectFreeMode"})
    EXPECT_FALSE(has(walk.targets, name)) << name;
  EXPECT_EQ(walk.reached, walk.targets);
  // This holds only while a button object has the same name as its MenuScript method.
  for (const std::string& name : walk.targets) EXPECT_EQ(walk.pressed[name], "MenuScript." + name) << name;
}

}  // namespace
}  // namespace ot
