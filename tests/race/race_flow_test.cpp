/*
 * Plays the real game from the loading scene into a race and out again, using the full build list.
 * A helper leaves the car, mode and route where the menu would, waits for the race scene and can
 * hand the car to a bot. On top of it the tests check that a seed repeats its race, that road and
 * scenery keep up, that upgrades reach the car, and that a crash and the pause panel lead where
 * they should. The credits are tested with a fixture of their own.
 */
#include <gtest/gtest.h>

#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_bot.h"
#include "platform/racing/race_director.h"
#include "platform/racing/traffic_manager.h"
#include "platform/racing/vehicle_controller.h"
#include "race/car_script.h"
#include "race/credits.h"
#include "race/road_looper.h"
#include "save/loading_script.h"
#include "scenes/build_list.h"
#include "scenes/content/cars.h"
#include "support/engine_fixture.h"
#include "support/focus_walk.h"

namespace ot {
namespace {

struct FinalStats {
  float speed, distance, score, highSpeed, opposite;
  int nearMisses;
  // The defaulted comparison is exact for the floats too, with no tolerance, which is what a
  // determinism check needs.
  bool operator==(const FinalStats&) const = default;
};

// The whole game from the loading scene into a race scene, as the menu leaves it.
class RaceFlow {
 public:
  explicit RaceFlow(uint64_t seed = 1) : game_(gameBuildList(), seed) {}

  // Car, mode and route are all stored before the loading scene is requested, so they are in place
  // when the scenes that read them start.
  void enter(int route, int car = 0, int mode = RaceDirector::OneWay) {
    crossScene().menu.selectedCar = car;
    crossScene().menu.carcounter = car;
    game_.store().setInt(keys::kSelectedModeIndex, mode);
    crossScene().loading.leveltoload = route;
    game_.engine().scenes().loadScene(scenes::kLoadingIndex);
    std::string target(LoadingScript::sceneForRoute(route));
    // Waits by scene name, since the loading screen takes a few seconds, and gives up after 600
    // frames so that a wrong route cannot hang the test.
    for (int i = 0; i < 600 && game_.scene().name() != target; ++i) game_.frames(1);
    game_.frames(2);
  }
  RaceDirector* director() { return game_.engine().findObjectOfType<RaceDirector>(); }
  // Null as long as the scene has no director, so autopilot and stats may only be called after
  // enter has reached a race.
  GameObject* car() { return director() ? director()->playerCar() : nullptr; }
  void autopilot() {
    auto* vehicle = car()->getComponent<VehicleController>();
    car()->addComponent<RaceBot>();
    vehicle->externalInput = true;
  }
  // Copies the values out, so the result stays usable after the flow and its scene are destroyed,
  // as in drive.
  FinalStats stats() {
    auto* t = car()->getComponent<PlayerTracker>();
    return {t->speed, t->distance, t->score, t->highSpeed, t->opposite, t->nearMisses};
  }
  test::EngineFixture& game() { return game_; }

 private:
  test::EngineFixture game_;
};

FinalStats drive(uint64_t seed, int mode) {
  // A new flow for each call gives the repeated run a fresh engine with the same seed.
  RaceFlow flow(seed);
  flow.enter(2, 5, mode);
  flow.autopilot();
  flow.game().seconds(25);
  return flow.stats();
}

TEST(RaceDeterminism, TheSameSeedGivesTheSameFinalStatistics) {
  for (int mode : {RaceDirector::OneWay, RaceDirector::TwoWay}) {
    FinalStats first = drive(7, mode);
    // Makes sure the car really drove; two races that never started would also be equal.
    EXPECT_GT(first.distance, 0.2f);
    EXPECT_EQ(first, drive(7, mode)) << "mode " << mode;
  }
}

TEST(RaceScene, TheRoadAndItsSceneryKeepUpWithTheCar) {
  RaceFlow flow(3);
  flow.enter(2);
  flow.autopilot();
  flow.game().seconds(25);
  float carZ = flow.car()->transform().position().z;
  // Far enough along that the looper has had to move segments; the limits below say little about a
  // car still near the start.
  ASSERT_GT(carZ, 300);
  for (const char* loop : {"Road", "Scenery"}) {
    auto* looper = flow.game().engine().find(loop)->getComponent<RoadLooper>();
    ASSERT_NE(looper, nullptr) << loop;
    EXPECT_GT(looper->moves, 0) << loop;
    for (GameObject* segment : looper->segments) {
      float z = segment->transform().position().z;
      // A segment's far end may lie at most keepBehind behind the car, and its start at most one
      // full loop ahead. With six segments of 50 and the car at 400, no start may lie beyond 700.
      EXPECT_GE(z + looper->segmentLength, carZ - looper->keepBehind) << loop;
      EXPECT_LE(z, carZ + looper->segmentLength * static_cast<float>(looper->segments.size())) << loop;
    }
  }
}

TEST(RaceScene, TheChosenCarIsSpawnedWithTrafficAndDressedByItsLevels) {
  RaceFlow flow;
  flow.game().store().setInt(keys::carKey(2, keys::kSpeedLevelSuffix), 3);
  flow.game().store().setInt(keys::carKey(2, keys::kHandlingLevelSuffix), 5);
  flow.enter(3, 2, RaceDirector::TwoWay);
  ASSERT_NE(flow.car(), nullptr);
  auto* script = flow.car()->getComponent<CarScript>();
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->carIndex, 2);
  const CarPerformance& p = carContent(2).performance;
  auto* vehicle = flow.car()->getComponent<VehicleController>();
  EXPECT_FLOAT_EQ(vehicle->highSpeedSteerAngle, p.maxHighSpeedSteerAngle);
  // Speed level 3 of 5 is the factor 0.6 between stock and maximum, while handling at level 5
  // gives the full maximum steering angle above.
  EXPECT_FLOAT_EQ(vehicle->topSpeed, lerp(p.stockTopSpeed, p.maxTopSpeed, 0.6f));
  flow.game().seconds(1.3);
  // A little later the top speed comes from another pair of tables: the base for car 2 plus three
  // fifths of its range. The wait is needed, as the check above still sees the first value.
  EXPECT_FLOAT_EQ(vehicle->topSpeed, baseTopSpeeds()[2] + topSpeedRanges()[2] / 5 * 3);
  EXPECT_FLOAT_EQ(vehicle->engineTorque, 4800);
  EXPECT_EQ(flow.director()->mode, RaceDirector::TwoWay);
  auto* traffic = flow.game().engine().findObjectOfType<TrafficManager>();
  ASSERT_NE(traffic, nullptr);
  EXPECT_FALSE(traffic->cars().empty());
}

TEST(RaceScene, ACrashShowsTheEndCanvasAndItsMainMenuButtonGoesHome) {
  RaceFlow flow;
  flow.enter(2);
  flow.car()->getComponent<PlayerTracker>()->crash();
  // The end of the race is not shown in the frame of the crash, so some time has to pass before
  // the flag and the canvas are checked.
  flow.game().seconds(1.2);
  EXPECT_TRUE(crossScene().race.gameOver);
  ASSERT_NE(flow.director()->gameOverCanvas, nullptr);
  EXPECT_TRUE(flow.director()->gameOverCanvas->activeInHierarchy());
  EXPECT_EQ(flow.game().store().getInt(keys::kFirstRacePlayed), 1);
  flow.director()->MainMenuButton();
  // Long enough for the loading screen, which the way back to the menu also passes through.
  flow.game().seconds(5);
  EXPECT_EQ(flow.game().scene().name(), scenes::kMenu);
}

// Start opens the pause panel; the d-pad then reaches each of its buttons and A presses
// the one focused.
TEST(RaceScene, StartPausesAndTheDPadReachesEveryButtonOfThePausePanel) {
  RaceFlow flow;
  flow.enter(2);
  Engine& engine = flow.game().engine();
  FocusNavigator& navigator = FocusNavigator::of(engine);
  // The navigator goes first, so that a pad press is handled before the engine plays the frame.
  // The focus walk is given the same function and so keeps this order.
  auto frame = [&] {
    navigator.process(engine);
    flow.game().frames(1);
  };
  engine.input().pad.tap("start");
  frame();
  ASSERT_TRUE(crossScene().race.ISPaused);
  ASSERT_TRUE(flow.director()->pausePanel->activeInHierarchy());
  test::FocusWalk walk = test::walkFocus(engine, frame);
  // Three buttons share the name Option, so it is expected three times.
  std::vector<std::string> expected{"Resume", "MainMenu", "Camera", "Quit", "Option", "Option", "Option"};
  EXPECT_EQ(walk.targets, expected);
  EXPECT_EQ(walk.reached, walk.targets);
  EXPECT_EQ(walk.pressed["Resume"], "RaceDirector.ResumeButton");
  EXPECT_EQ(walk.pressed["Quit"], "General.QuitGameButton");
  // Presses are looked up by name, so the three Option buttons share one entry, and it holds the
  // one with index 2.
  EXPECT_EQ(walk.pressed["Option"], "ControllerTypeMenu[2].OnClick");
}

// Tries the three ways out in turn: the escape key, the pad's b button and waiting for the roll to
// end. The credits are loaded afresh before each.
TEST(Credits, TheBackKeyAndTheEndOfTheRollReturnToTheMenu) {
  test::EngineFixture game(gameBuildList());
  game.engine().scenes().loadScene(std::string(scenes::kCredits));
  game.frames(2);
  game.engine().input().pressKey("escape");
  game.frames(2);
  EXPECT_EQ(game.scene().buildIndex(), scenes::kMenuIndex);
  game.engine().scenes().loadScene(std::string(scenes::kCredits));
  game.frames(2);
  game.engine().input().pad.tap("b");
  game.frames(2);
  EXPECT_EQ(game.scene().buildIndex(), scenes::kMenuIndex);
  game.engine().scenes().loadScene(std::string(scenes::kCredits));
  game.frames(2);
  // Without this check the last part could pass with the menu still open from the step before.
  ASSERT_EQ(game.scene().name(), scenes::kCredits);
  game.seconds(40);
  EXPECT_EQ(game.scene().buildIndex(), scenes::kMenuIndex);
}

}  // namespace
}  // namespace ot
