/*
 * Steps LevelManager and Scriptt through engine frames in a cut-down levels scene. A test sets the
 * tracker's statistics, chooses a level through crossScene(), advances frames or seconds, and then
 * reads the labels, the race flags and the stored unlock keys. The scene is built while the
 * fixture is constructed, so the tracker can be prepared before the first frame runs.
 */
#include <gtest/gtest.h>

#include "platform/engine/text.h"
#include "platform/racing/player_tracker.h"
#include "race/level_manager.h"
#include "race/scriptt.h"
#include "scenes/content/levels.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// The levels scene reduced to the target label, banner, the game-over canvas's two buttons
// and a player car whose tracker holds still (the test sets its statistics).
struct LevelScene {
  PlayerTracker* tracker = nullptr;
  LevelManager* manager = nullptr;
  Scriptt* scriptt = nullptr;
  Text* nextLevelCaption = nullptr;
  Text* restartCaption = nullptr;
  // Has to be cleared before the fixture is constructed, since build reads it then.
  bool withTracker = true;

  void build(Scene& s) {
    if (withTracker) addTracker(s);
    GameObject* hud = s.createObject("Hud");
    GameObject* levels = s.createObject("Levels");
    manager = levels->addComponent<LevelManager>();
    manager->ladder = raceLadder();
    manager->targetLabel = hud->createChild("TargetLabel")->addComponent<Text>();
    manager->targetLabel->text = "scene text";
    manager->targetLabel2 = hud->createChild("TargetBanner")->addComponent<Text>();
    scriptt = levels->addComponent<Scriptt>();
    scriptt->NextLevel = s.createObject("MainMenuButton");
    nextLevelCaption = scriptt->NextLevel->createChild("Text")->addComponent<Text>();
    scriptt->Restart = s.createObject("RestartButton");
    restartCaption = scriptt->Restart->createChild("Text")->addComponent<Text>();
  }
  void addTracker(Scene& s) {
    tracker = s.createObject("PlayerCar")->addComponent<PlayerTracker>();
    tracker->setEnabled(false);
  }
};

struct LevelManagerTest : ::testing::Test {
  LevelManagerTest() : fixture({{"11-Levels", [this](Scene& s) { scene.build(s); }}}) {}
  void play(int level) {
    // The level is chosen before the frame runs, so a target that the statistics already meet is
    // complete by the time play returns.
    crossScene().levels.levelNumber = level;
    fixture.frames(1);
  }
  bool complete() const { return crossScene().race.levelComplete; }
  const std::string& label() const { return scene.manager->targetLabel->text; }

  // Must stay declared before fixture. Members are constructed in order, and the fixture's
  // constructor runs build, which stores its pointers in this object.
  LevelScene scene;
  test::EngineFixture fixture;
};

TEST_F(LevelManagerTest, BannerShowsForThreeSecondsThenGivesWayToTheLabel) {
  play(2);
  EXPECT_FALSE(scene.manager->targetLabel->gameObject().activeSelf());
  EXPECT_TRUE(scene.manager->targetLabel2->gameObject().activeSelf());
  EXPECT_EQ(scene.manager->targetLabel2->text, "scene text") << "the banner lags the label by one frame";
  fixture.frames(1);
  EXPECT_EQ(scene.manager->targetLabel2->text, "TARGET : Achieve 300 points");
  // Two frames have already run, so 2.9 more seconds ends just short of three and the next 0.1
  // passes it.
  fixture.seconds(2.9);
  EXPECT_TRUE(scene.manager->targetLabel2->gameObject().activeSelf());
  fixture.seconds(0.1);
  EXPECT_FALSE(scene.manager->targetLabel2->gameObject().activeSelf());
  EXPECT_TRUE(scene.manager->targetLabel->gameObject().activeSelf());
}

TEST_F(LevelManagerTest, LevelOneCountsOnlyTimeAtSpeedAndNeverResets) {
  scene.tracker->speed = 120;
  play(1);
  EXPECT_EQ(label(), "TARGET : Maintain 100 speed for 15 secs");
  fixture.seconds(9.5);
  // About 9.5 of the 15 seconds are used, and the 5.5 left is shown as 5 because the fraction is
  // dropped.
  EXPECT_EQ(label(), "TARGET : Maintain 100 speed for 5 secs");
  scene.tracker->speed = 80;
  fixture.seconds(20);
  EXPECT_FALSE(complete());
  EXPECT_EQ(label(), "TARGET : Maintain 100 speed for 5 secs");
  scene.tracker->speed = 100;  // the threshold itself counts
  // The earlier 9.5 seconds still count: with 5.4 more the total is about 14.9, still short of 15,
  // and another 0.2 passes it.
  fixture.seconds(5.4);
  EXPECT_FALSE(complete());
  fixture.seconds(0.2);
  EXPECT_TRUE(complete());
  EXPECT_EQ(fixture.store().getInt("lvl2"), 1);
}

TEST_F(LevelManagerTest, LevelSeventeenNeedsSpeedAndScoreInTheSameFrame) {
  scene.tracker->speed = 160;
  play(17);
  // Speed was high enough a frame ago and the score is high enough now, but 150 is below the
  // required 155. A version that remembered each condition separately would complete here.
  scene.tracker->speed = 150;
  scene.tracker->score = 1600;
  fixture.frames(30);
  EXPECT_FALSE(complete());
  // Checks that the key is absent, which reading it as an integer could not tell from a stored
  // zero.
  EXPECT_FALSE(fixture.store().hasKey("lvl18"));
  scene.tracker->speed = 155;
  fixture.frames(1);
  EXPECT_TRUE(complete());
  EXPECT_EQ(fixture.store().getInt("lvl18"), 1);
}

TEST_F(LevelManagerTest, CompletingLevelSevenUnlocksLevelEight) {
  scene.tracker->distance = 4.99f;
  play(7);
  EXPECT_FALSE(complete());
  scene.tracker->distance = 5;
  fixture.frames(1);
  EXPECT_TRUE(complete());
  EXPECT_EQ(fixture.store().getInt("lvl8"), 1);
}

TEST_F(LevelManagerTest, CompletingLevelFortyWritesNoKey) {
  scene.tracker->distance = 25;
  play(40);
  EXPECT_TRUE(complete());
  // rfind with position 0 matches only at the start of the key, so this rejects keys beginning
  // with lvl and lets others through.
  for (const std::string& key : fixture.store().keys()) EXPECT_NE(key.rfind("lvl", 0), 0u) << key;
}

TEST_F(LevelManagerTest, NoLevelChosenLeavesTheSceneTextAndNeverCompletes) {
  scene.tracker->distance = 100;
  scene.tracker->score = 1e6f;
  play(0);
  fixture.frames(10);
  EXPECT_EQ(label(), "scene text");
  EXPECT_FALSE(complete());
  // 41 lies just past the last level, as 0 lies just before the first, and both are treated as no
  // level even with statistics this high.
  play(41);
  EXPECT_EQ(label(), "scene text");
  EXPECT_FALSE(complete());
}

TEST_F(LevelManagerTest, ClampedCountsKeepTempCallsAtZero) {
  scene.tracker->nearMisses = 30;
  play(26);
  // Level 26 asks for 25 near misses, so 30 would leave -5. The remainder is held at 0, while
  // targetcloseCalls keeps the full count.
  EXPECT_EQ(scene.manager->tempCalls, 0);
  EXPECT_EQ(label(), "TARGET : Achieve 0 close calls");
  EXPECT_EQ(scene.manager->targetcloseCalls, 30);
}

TEST_F(LevelManagerTest, KeepsJudgingAfterThePlayerCarIsHidden) {
  scene.tracker->speed = 120;
  play(1);
  fixture.seconds(10);
  scene.tracker->gameObject().setActive(false);  // the results screen hides the car
  // The 10 seconds before the car was hidden and these 5.2 add up to more than 15, so the count
  // must go on using the hidden car's tracker.
  fixture.seconds(5.2);
  EXPECT_TRUE(complete());
}

TEST_F(LevelManagerTest, ScripttSwapsTheButtonCaptionsOnceTheTargetIsMet) {
  crossScene().race.levelDone = true;  // left over from the last race
  scene.tracker->score = 299;
  play(2);
  EXPECT_FALSE(crossScene().race.levelDone);
  scene.tracker->score = 300;
  fixture.frames(2);
  EXPECT_TRUE(crossScene().race.levelDone);
  // The captions run against the field names: the object held in NextLevel ends up reading
  // RESTART, and the one held in Restart reads NEXT LEVEL.
  EXPECT_EQ(scene.nextLevelCaption->text, "RESTART");
  EXPECT_EQ(scene.restartCaption->text, "NEXT LEVEL");
}

TEST(LevelManagerWithoutTracker, SkipsFramesUntilATrackerAppears) {
  LevelScene scene;
  scene.withTracker = false;
  test::EngineFixture fixture({{"11-Levels", [&](Scene& s) { scene.build(s); }}});
  crossScene().levels.levelNumber = 3;
  fixture.frames(5);
  EXPECT_EQ(scene.manager->targetLabel->text, "scene text");
  // The tracker joins a scene that is already running, so the manager has to keep looking for one
  // after its first frame.
  scene.addTracker(fixture.scene());
  scene.tracker->distance = 2;
  fixture.frames(2);
  EXPECT_TRUE(crossScene().race.levelComplete);
  EXPECT_EQ(scene.manager->targetLabel->text, "TARGET : Run for 2.0 KMs");
}

}  // namespace
}  // namespace ot
