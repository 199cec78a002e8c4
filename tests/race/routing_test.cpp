/*
 * Checks how a route number becomes a scene. The first tests look at the build list and the route
 * table alone. The others play the whole path: the number is left in the cross-scene state, the
 * loading scene reads it and names a target, and the load screen holds for four seconds before
 * opening it. Scene changes take effect as frames are played, so each test advances the game
 * before asking which scene is active.
 */
#include <gtest/gtest.h>

#include "platform/definitions/scene_names.h"
#include "platform/loading/loading_screen_service.h"
#include "save/cross_scene_state.h"
#include "save/loading_script.h"
#include "scenes/build_list.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

std::string activeName(test::EngineFixture& game) { return game.scene().name(); }

// Leaves the route number, enters the loading scene and plays until the loading screen
// has handed over (it lasts at least four seconds).
void route(test::EngineFixture& game, int number) {
  crossScene().loading.leveltoload = number;
  game.engine().scenes().loadScene(scenes::kLoadingIndex);
  // Just one frame is played here, which leaves the loading scene active; each test then plays the
  // frames or seconds it needs.
  game.frames(1);
}

TEST(BuildList, FixedIndicesAndEveryNamedScene) {
  auto list = gameBuildList();
  // Stops the test before the fixed indices below could read past the end of a short list.
  ASSERT_GE(list.size(), 12u);
  EXPECT_EQ(list[scenes::kBootIndex].name, scenes::kBoot);
  EXPECT_EQ(list[scenes::kMenuIndex].name, scenes::kMenu);
  EXPECT_EQ(list[scenes::kLoadingIndex].name, scenes::kLoading);
  EXPECT_EQ(list[scenes::kLevelsIndex].name, scenes::kLevels);
  for (std::string_view name : {scenes::kHighwaySunny, scenes::kCity, scenes::kForest, scenes::kDesert, scenes::kSnow,
                                scenes::kNightHighway, scenes::kRainyCoast, scenes::kLoadScreen, scenes::kCredits}) {
    int found = 0;
    // Counting the matches catches a scene listed twice as well as one left out.
    for (const auto& e : list) found += e.name == name;
    EXPECT_EQ(found, 1) << name;
  }
}

TEST(RouteTable, EveryRouteNumber) {
  struct Case {
    int route;
    std::string_view scene;
  };
  // Routes 7 and 8 share the levels scene. Numbers without a scene, whether in the gap at 9 or
  // outside the range, give an empty name.
  const Case cases[] = {{1, scenes::kMenu},
                        {2, scenes::kHighwaySunny},
                        {3, scenes::kCity},
                        {4, scenes::kDesert},
                        {5, scenes::kForest},
                        {6, scenes::kSnow},
                        {7, scenes::kLevels},
                        {8, scenes::kLevels},
                        {10, scenes::kNightHighway},
                        {11, scenes::kRainyCoast},
                        {0, {}},
                        {9, {}},
                        {12, {}},
                        {-1, {}}};
  for (const Case& c : cases) EXPECT_EQ(LoadingScript::sceneForRoute(c.route), c.scene) << c.route;
}

class Routing : public ::testing::Test {
 protected:
  test::EngineFixture game{gameBuildList()};
};

TEST_F(Routing, RouterLogsTheRouteAndShowsTheLoadScreenNextFrame) {
  route(game, 3);
  EXPECT_EQ(activeName(game), scenes::kLoading);
  EXPECT_FALSE(game.engine().log().contains("loading LEVEL 3"));
  // Two more frames let the router write its log line and switch to the load screen, whose service
  // by then knows the target.
  game.frames(2);
  EXPECT_TRUE(game.engine().log().contains("loading LEVEL 3"));
  EXPECT_EQ(activeName(game), scenes::kLoadScreen);
  EXPECT_EQ(LoadingScreenService::of(game.engine()).target(), scenes::kCity);
}

TEST_F(Routing, LoadScreenActivatesTheTargetAfterFourSeconds) {
  route(game, 2);
  game.frames(2);
  // The two waits sit on either side of the four seconds: the load screen must still be there
  // after about 3.8 and gone by about 4.2.
  game.seconds(3.8);
  EXPECT_EQ(activeName(game), scenes::kLoadScreen);
  game.seconds(0.4);
  EXPECT_EQ(activeName(game), scenes::kHighwaySunny);
}

TEST_F(Routing, RoutesOfTheLastTwoEnvironmentsOpenTheirOwnScenes) {
  route(game, 10);
  game.seconds(4.5);
  EXPECT_EQ(activeName(game), scenes::kNightHighway);
  // The second route starts from a race scene instead of a fresh game, so the loading screen has
  // to work a second time.
  route(game, 11);
  game.seconds(4.5);
  EXPECT_EQ(activeName(game), scenes::kRainyCoast);
}

TEST_F(Routing, UnknownRouteLogsAnErrorAndReturnsToTheMenu) {
  route(game, 42);
  game.seconds(4.5);
  EXPECT_TRUE(game.engine().log().contains("no scene for route 42"));
  // An unknown number falls back to the menu after the same wait, and the number itself is left as
  // it was.
  EXPECT_EQ(activeName(game), scenes::kMenu);
  EXPECT_EQ(crossScene().loading.leveltoload, 42);
}

TEST_F(Routing, RouteNumberSurvivesTheRouter) {
  route(game, 7);
  game.seconds(4.5);
  EXPECT_EQ(activeName(game), scenes::kLevels);
  // The levels scene opens for both 7 and 8, so the number left behind is what still tells the two
  // routes apart.
  EXPECT_EQ(crossScene().loading.leveltoload, 7);
}

}  // namespace
}  // namespace ot
