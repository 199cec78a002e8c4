/*
 * Checks what the RaceDirector does around a race: spawning and dressing the car from the save,
 * staying idle in the menu scene, storing the latest score, and answering the screen buttons.
 * Dressing reads keys built from the car's index and a suffix, so the tests fill the store first
 * and let frames pass afterwards. The button tests follow the route flag and the scene name, since
 * a button leads through a loading scene before its target appears.
 */
#include <gtest/gtest.h>

#include "platform/loading/loading_screen_service.h"
#include "platform/store/save_store.h"
#include "racing/race_rig.h"

namespace ot {
namespace {

// The path must exist on the car, since the result is used without a null check.
GameObject* item(GameObject* car, const std::string& path, int index) {
  return car->findByPath(path)->child(static_cast<size_t>(index));
}

// Counts direct children by their own active flag, so a hidden parent does not change the result.
int shownItems(GameObject* group) {
  int shown = 0;
  for (const auto& child : group->children()) shown += child->activeSelf();
  return shown;
}

TEST(Dressing, ArrivesOnePointTwoSecondsAfterTheSpawn) {
  test::RaceFixture f;
  SaveStore& prefs = f.store();
  prefs.setInt("CAR3HOOD", 2);
  prefs.setInt("CAR3NEON", 9);
  prefs.setInt("CAR3RIM", 5);
  prefs.setInt("CAR3SPEEDLEVEL", 3);
  f.flags.selectedCar = 3;
  f.flags.carOnShow = 3;
  f.frames(1);  // the director starts and spawns
  GameObject* car = f.race.car();
  ASSERT_NE(car, nullptr);
  // With the spawning frame this is about 1.17 s, just short of 1.2; the next 0.1 s crosses it.
  f.seconds(1.15);
  EXPECT_FALSE(item(car, "CarChassis/Hoods", 2)->activeSelf());
  EXPECT_EQ(f.race.vehicle()->engineTorque, 4200);
  f.seconds(0.1);
  EXPECT_TRUE(item(car, "CarChassis/Hoods", 2)->activeSelf());
  EXPECT_EQ(shownItems(car->findByPath("CarChassis/Spoilers")), 0) << "no spoiler key, no spoiler";
  EXPECT_TRUE(item(car, "CarChassis/Neons", 9)->activeSelf());
  for (const char* wheel : {"FL", "FR", "RL", "RR"}) {
    EXPECT_TRUE(item(car, std::string("CarTransforms/") + wheel, 5)->activeSelf());
    EXPECT_EQ(shownItems(car->findByPath(std::string("CarTransforms/") + wheel)), 1);
  }
  // Speed level 3 adds 300 per level: 4200 + 900 = 5100. The top speed gains a fifth of 40 per
  // level: 195 + 24 = 219.
  EXPECT_EQ(f.race.vehicle()->engineTorque, 4200 + 300 * 3);
  EXPECT_FLOAT_EQ(f.race.vehicle()->topSpeed, 195 + 40.0f / 5 * 3);
}

TEST(Dressing, IndicesFromTheSaveNeverReachPastTheLists) {
  struct Case {
    int selected;
    int storedIndex;
    float torque;
  };
  // Car 11 exists but has a stored part index past its lists. Cars 12 and -3 do not exist, so car
  // 0 and its torque of 4200 stand in, with the keys still written under the selected number.
  for (Case c : {Case{11, 12, 7500}, Case{12, -1, 4200}, Case{-3, 10, 4200}}) {
    test::RaceFixture f;
    f.flags.selectedCar = c.selected;
    f.flags.carOnShow = c.selected;
    for (const char* suffix : {"HOOD", "SPOILER", "NEON", "RIM"})
      f.store().setInt("CAR" + std::to_string(c.selected) + suffix, c.storedIndex);
    // Eleven entries cover cars 0 to 10, so looking up car 11 must cope with a list that is too
    // short.
    f.race.director->baseTopSpeed.resize(11);  // car 11 has no top-speed entry
    f.seconds(1.5);
    ASSERT_NE(f.race.car(), nullptr) << "an unknown car index spawns car 0";
    EXPECT_EQ(f.race.vehicle()->engineTorque, c.torque);
    EXPECT_EQ(shownItems(f.race.car()->findByPath("CarChassis/Hoods")), 0);
    EXPECT_EQ(shownItems(f.race.car()->findByPath("CarTransforms/FL")), 0);
  }
}

TEST(MenuDirector, OnlySpawnsAndNeverRaces) {
  test::RaceFixture f({.menuScene = true});
  f.flags.selectedCar = 5;
  f.frames(1);
  // A held gas key would move the car in a race; here speed and distance must stay at zero.
  f.engine().input().pressKey("up");
  f.seconds(2);
  VehicleController* vehicle = f.race.vehicle();
  ASSERT_NE(vehicle, nullptr);
  EXPECT_EQ(vehicle->engineTorque, 4200) << "no dressing in the garage";
  EXPECT_EQ(vehicle->speedKmh(), 0);
  EXPECT_EQ(f.race.tracker()->distance, 0);

  f.flags.selectedCar = 7;
  f.race.director->spawnPlayerCar();
  // Time for the old car to be removed, so that a single tracker is found.
  f.frames(2);
  EXPECT_EQ(f.engine().findObjectsOfType<PlayerTracker>().size(), 1u) << "the old car is gone";
  f.race.tracker()->crash();
  f.seconds(2);
  EXPECT_FALSE(f.flags.gameOver);
  EXPECT_FALSE(f.race.director->raceEnded);
  EXPECT_FALSE(f.race.director->gameOverCanvas->activeSelf());
}

TEST(LatestScore, IsWrittenPerModeTruncated) {
  const std::string keys[] = {"bestScoreOneWay", "bestScoreTwoWay", "bestScoreTimeAttack"};
  for (int mode = 0; mode < 3; ++mode) {
    test::RaceFixture f;
    f.store().setInt("SelectedModeIndex", mode);
    // A much higher old value: if the director kept the better score, 99999 would survive.
    f.store().setInt(keys[mode], 99999);
    f.engine().scenes().loadScene(0);  // the director reads the mode when created
    f.frames(3);
    ASSERT_EQ(f.race.director->mode, mode);
    // The fraction tells truncating from rounding, which would store 1235.
    f.race.tracker()->force(PlayerTracker::Stat::Score, 1234.9f);
    f.race.tracker()->crash();
    f.seconds(1.2);
    EXPECT_EQ(f.store().getInt(keys[mode]), 1234) << "replaced, not compared";
    for (int other = 0; other < 3; ++other)
      if (other != mode) {
        EXPECT_FALSE(f.store().hasKey(keys[other]));
      }
  }
}

// Adds empty scenes under the names the buttons lead to, which is enough to tell by name where a
// press ended up. The helpers fetch director and scene anew on each call, because a load replaces
// both.
struct Buttons : ::testing::Test {
  std::vector<BuildEntry> extra() {
    std::vector<BuildEntry> list;
    for (const char* name : {"new main", "b2", "b3", "b4", "b5", "b6", "Loading", "LoadScreen"})
      list.push_back({name, [](Scene&) {}});
    return list;
  }
  test::RaceFixture f{{}, 1, extra()};
  RaceDirector* director() { return f.race.director; }
  std::string scene() { return f.fixture.scene().name(); }
  // Activates the loading screen's target and lets it finish preparing.
  void finishLoading() {
    LoadingScreenService::of(f.engine()).activate();
    f.seconds(1);
  }
};

TEST_F(Buttons, PauseStopsTimeAndResumeRestartsIt) {
  f.frames(2);
  director()->PauseButton();
  EXPECT_EQ(f.engine().time().timeScale(), 0);
  EXPECT_TRUE(director()->pausePanel->activeSelf());
  director()->ResumeButton();
  EXPECT_EQ(f.engine().time().timeScale(), 1);
  EXPECT_FALSE(director()->pausePanel->activeSelf());
}

TEST_F(Buttons, MainMenuGoesThroughTheLoadingSceneUnlessTheLevelIsDone) {
  f.frames(2);
  // Pausing first shows that leaving for the menu also restores the time scale; otherwise the next
  // scene would start frozen.
  director()->PauseButton();
  director()->MainMenuButton();
  f.frames(1);
  EXPECT_EQ(f.flags.route, 1);
  EXPECT_EQ(scene(), "Loading");
  EXPECT_EQ(f.engine().time().timeScale(), 1);
}

TEST_F(Buttons, MainMenuReplaysADoneLevel) {
  f.frames(2);
  // The flag swaps the two buttons' targets: with a done level the menu button replays the race,
  // and the restart button opens the menu.
  f.flags.levelDone = true;
  director()->MainMenuButton();
  f.frames(1);
  EXPECT_EQ(scene(), "LoadScreen");
  finishLoading();
  EXPECT_EQ(scene(), "race");
  EXPECT_EQ(f.flags.route, 0);
}

TEST_F(Buttons, RestartReplaysTheRaceOrOpensTheMenuAfterADoneLevel) {
  f.frames(2);
  director()->RestartButton();
  f.frames(1);
  EXPECT_EQ(scene(), "LoadScreen");
  finishLoading();
  EXPECT_EQ(scene(), "race");
  EXPECT_FALSE(f.flags.levelDone) << "a new race director clears the level-done flag";

  f.frames(2);
  // Has to be set again after the reload, because the new director has just cleared it.
  f.flags.levelDone = true;
  f.race.director->RestartButton();
  f.frames(1);
  finishLoading();
  EXPECT_EQ(scene(), "new main");
  EXPECT_EQ(f.flags.route, 1);
}

}  // namespace
}  // namespace ot
