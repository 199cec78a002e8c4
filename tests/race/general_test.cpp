/*
 * Checks the component that runs the race screen: what it sets up on entry, how pausing and
 * quitting treat sound and time, and how the end of a race is labelled. A made-up build list puts
 * the same hand-built interface in a free-ride scene and in the levels scene, because the outcome
 * is handled differently in each. Tests set the cross-scene flags, play a frame and read the
 * labels, the icons and the save store.
 */
#include <gtest/gtest.h>

#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/racing/kit_settings.h"
#include "race/general.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

struct Ui {
  General* general = nullptr;
  AudioSource* music = nullptr;  // tagged "Menu"
  AudioSource* engine = nullptr;
};

void buildUi(Scene& scene, Ui& ui) {
  GameObject* root = scene.createObject("RaceUI");
  ui.general = root->addComponent<General>();
  ui.general->quitPanel = root->createChild("QuitPanel");
  ui.general->mainMenuLabel = root->createChild("MainMenuCaption")->addComponent<Text>();
  ui.general->mainMenuLabel->text = "MAIN MENU";
  ui.general->levelcompleteLabel = root->createChild("Title")->addComponent<Text>();
  ui.general->levelcompleteLabel->text = "RACE OVER";
  ui.general->body = scene.engine().materials().get("TestBody", {0.5f, 0.5f, 0.5f, 1});
  // The order matters: the first entry is shown for a game over and the second for a completed
  // level.
  ui.general->IconSprite = {"over", "complete"};
  ui.general->IconContainer = root->createChild("Icon")->addComponent<Image>();
  ui.general->IconContainer2 = root->createChild("Icon2")->addComponent<Image>();
  GameObject* music = scene.createObject("Music");
  music->tag = "Menu";
  ui.music = music->addComponent<AudioSource>();
  ui.engine = scene.createObject("Engine")->addComponent<AudioSource>();
}

// Index 1 is a free-ride scene, index 9 the levels scene.
std::vector<BuildEntry> scenesFor(Ui& ui) {
  std::vector<BuildEntry> list;
  list.reserve(10);
  // The fillers only keep the positions, so that the two scenes set below sit at the indices the
  // tests load.
  for (int i = 0; i < 10; ++i) list.push_back({"Filler" + std::to_string(i), [](Scene&) {}});
  // The builder holds a reference to ui and overwrites its pointers when the scene loads, so ui
  // has to outlive the fixture.
  list[1] = {std::string(scenes::kHighwaySunny), [&ui](Scene& s) { buildUi(s, ui); }};
  list[9] = {std::string(scenes::kLevels), [&ui](Scene& s) { buildUi(s, ui); }};
  return list;
}

class GeneralTest : public ::testing::Test {
 protected:
  // Declared before game, because the scene list made for the fixture refers to it.
  Ui ui;
  test::EngineFixture game{scenesFor(ui)};
  // Needed before ui is used, since the builders fill it when scene 1 or 9 loads. State that has
  // to be there at the start, such as a saved volume, must be set before this call.
  void enter(int index) {
    game.engine().scenes().loadScene(index);
    game.frames(2);
  }
  CrossSceneState::Race& race() { return crossScene().race; }
};

TEST_F(GeneralTest, StartPaintsTheBodySetsTheVolumeAndClearsTheFlags) {
  crossScene().menu.SelectedColor = {1, 0, 0, 1};
  game.store().setFloat(keys::kSound, 0.4f);
  // The flags start out true, so finding them false afterwards shows that entering the scene
  // cleared them.
  race() = {true, true, true, true};
  KitSettings::of(game.engine()).mobileInput = false;
  enter(1);
  EXPECT_EQ(ui.general->body->color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(game.engine().audio().masterVolume, 0.4f);
  EXPECT_FALSE(race().gameOver);
  EXPECT_FALSE(race().levelComplete);
  EXPECT_FALSE(race().ISPaused);
  EXPECT_TRUE(KitSettings::of(game.engine()).mobileInput);
}

// Nothing is chosen or saved here: a missing sound setting counts as volume 0, and the unset
// colour leaves the body at the grey given by the builder.
TEST_F(GeneralTest, WithoutSavedSoundTheRaceIsSilentAndATransparentColourKeepsTheBody) {
  enter(1);
  EXPECT_FLOAT_EQ(game.engine().audio().masterVolume, 0);
  EXPECT_EQ(ui.general->body->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(GeneralTest, PauseMutesAllButMenuSourcesAndResumeRaisesEveryOne) {
  enter(1);
  // Neither start volume is 0 or 1, which shows that old levels are not remembered: the engine
  // goes from 0.3 to 0 and comes back at 1.
  ui.music->volume = 0.2f;
  ui.engine->volume = 0.3f;
  ui.general->PauseGame();
  EXPECT_FLOAT_EQ(ui.music->volume, 1);
  EXPECT_FLOAT_EQ(ui.engine->volume, 0);
  EXPECT_TRUE(race().ISPaused);
  // PauseGame leaves the time scale alone; a test that needs time stopped sets it to 0 itself.
  EXPECT_DOUBLE_EQ(game.engine().time().timeScale(), 1);
  ui.general->Resume();
  EXPECT_FLOAT_EQ(ui.engine->volume, 1);
  EXPECT_FALSE(race().ISPaused);
}

TEST_F(GeneralTest, MainMenuRoutesThroughTheLoadingSceneAndQuitNoRestoresTime) {
  enter(1);
  ui.general->QuitGameButton();
  EXPECT_TRUE(ui.general->quitPanel->activeSelf());
  game.engine().time().setTimeScale(0);
  ui.general->QuitGameNo();
  EXPECT_FALSE(ui.general->quitPanel->activeSelf());
  // Time runs again because the race is not paused. With ISPaused set, the same button leaves the
  // scale at 0, as the next test shows.
  EXPECT_DOUBLE_EQ(game.engine().time().timeScale(), 1);
  ui.general->MainMenu();
  // The menu is not loaded directly: its route number, 1, is left for the loading scene, which is
  // what opens on the next frame.
  EXPECT_EQ(crossScene().loading.leveltoload, 1);
  game.frames(1);
  EXPECT_EQ(game.scene().buildIndex(), scenes::kLoadingIndex);
}

TEST_F(GeneralTest, QuitNoUnderThePausePanelLeavesTheRaceStopped) {
  enter(1);
  ui.general->PauseGame();
  game.engine().time().setTimeScale(0);
  ui.general->QuitGameButton();
  ui.general->QuitGameNo();
  EXPECT_FALSE(ui.general->quitPanel->activeSelf());
  EXPECT_DOUBLE_EQ(game.engine().time().timeScale(), 0);
  EXPECT_TRUE(race().ISPaused);
}

TEST_F(GeneralTest, AGameOverInTheLevelsSceneIsLabelledOnceWithoutTheFirstRaceMarker) {
  enter(9);
  race().gameOver = true;
  game.frames(1);
  EXPECT_EQ(ui.general->mainMenuLabel->text, "RESTART");
  EXPECT_EQ(ui.general->levelcompleteLabel->text, "GAMEOVER");
  EXPECT_EQ(ui.general->IconContainer->sprite, "over");
  EXPECT_FALSE(game.store().hasKey(keys::kFirstRacePlayed));
  // The outcome is handled once, so a level completed after the game over changes neither the
  // labels nor menu.check.
  race().levelComplete = true;
  game.frames(1);
  EXPECT_EQ(ui.general->levelcompleteLabel->text, "GAMEOVER") << "the first outcome stays";
  EXPECT_FALSE(crossScene().menu.check);
}

TEST_F(GeneralTest, ALevelCompleteOpensTheLevelListNextTime) {
  enter(9);
  race().levelComplete = true;
  game.frames(1);
  EXPECT_TRUE(crossScene().menu.check);
  EXPECT_EQ(ui.general->mainMenuLabel->text, "NEXT LEVEL");
  EXPECT_EQ(ui.general->levelcompleteLabel->text, "LEVEL COMPLETE");
  EXPECT_EQ(ui.general->IconContainer2->sprite, "complete");
  EXPECT_TRUE(ui.general->once);
}

// The game over is taken first, so the level list is not opened even though the level was also
// completed.
TEST_F(GeneralTest, BothFlagsInOneFrameReadAsAGameOver) {
  enter(9);
  race().gameOver = true;
  race().levelComplete = true;
  game.frames(1);
  EXPECT_EQ(ui.general->levelcompleteLabel->text, "GAMEOVER");
  EXPECT_FALSE(crossScene().menu.check);
}

TEST_F(GeneralTest, OutsideTheLevelsSceneOnlyTheFirstRaceMarkerIsWritten) {
  enter(1);
  race().gameOver = true;
  game.frames(1);
  EXPECT_EQ(game.store().getInt(keys::kFirstRacePlayed), 1);
  // Both labels keep the texts from buildUi, yet once is set, so here too the outcome counts as
  // handled.
  EXPECT_EQ(ui.general->mainMenuLabel->text, "MAIN MENU");
  EXPECT_EQ(ui.general->levelcompleteLabel->text, "RACE OVER");
  EXPECT_TRUE(ui.general->once);
}

}  // namespace
}  // namespace ot
