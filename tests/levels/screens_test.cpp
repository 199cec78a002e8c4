/*
 * Runs the real screen builders on two bare canvases and checks the links they leave behind. One
 * test looks at the results screen's labels, button binding and sliding elements right after
 * building. The other runs two frames to see which target label is active and which canvas buttons
 * Scriptt received.
 */
#include <gtest/gtest.h>

#include "platform/engine/button.h"
#include "platform/engine/text.h"
#include "platform/racing/canvas_animations.h"
#include "race/level_manager.h"
#include "race/scoreboard.h"
#include "race/scriptt.h"
#include "scenes/level_hud.h"
#include "scenes/results_screen.h"
#include "scenes/ui/ui_kit.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// The two builders on a bare canvas pair, as the levels scene calls them.
struct Screens {
  Scoreboard* board = nullptr;
  GameObject* mainMenu = nullptr;
  GameObject* restart = nullptr;

  // Both buttons must exist before buildLevelHud, which takes them by reference and links them to
  // Scriptt.
  void build(Scene& s) {
    GameObject* hud = ui::makeCanvas(s, "Hud", 1);
    GameObject* canvas = ui::makeCanvas(s, "GameOverCanvas", 2);
    mainMenu = &ui::makeButton(canvas, "MainMenuButton", {0, 0, 200, 64}, "MAIN MENU", "", {})->gameObject();
    restart = &ui::makeButton(canvas, "RestartButton", {0, 0, 200, 64}, "RESTART", "", {})->gameObject();
    board = buildResultsScreen(s, *canvas);
    buildLevelHud(s, *hud, *mainMenu, *restart);
  }
};

TEST(Screens, ResultsScreenWiresEveryLabelAndTheDoubleRewardButton) {
  Screens screens;
  test::EngineFixture fixture({{"11-Levels", [&](Scene& s) { screens.build(s); }}});
  Scoreboard* b = screens.board;
  ASSERT_NE(b, nullptr);
  for (Text* label : {b->totalScore, b->subTotalMoney, b->totalMoney, b->totalDistance, b->totalNearMiss,
                      b->totalOverspeed, b->totalOppositeDirection, b->totalDistanceMoney, b->totalNearMissMoney,
                      b->totalOverspeedMoney, b->totalOppositeDirectionMoney})
    EXPECT_NE(label, nullptr);
  ASSERT_NE(b->doubleScoreLabel, nullptr);
  EXPECT_FALSE(b->doubleScoreLabel->activeSelf());
  ASSERT_NE(b->doubleMoneyButton, nullptr);
  // The button is bound by a text name, so renaming the class or the method without changing the
  // binding would break it at run time, and this line would show it.
  EXPECT_TRUE(b->doubleMoneyButton->getComponent<Button>()->boundTo("Scoreboard.ViewVideoAd"));
  EXPECT_NE(b->totalMoney->gameObject().getComponent<CountingLabel>(), nullptr);

  std::vector<SlidingElement*> slides;
  b->gameObject().getComponentsInChildren<SlidingElement>(slides, true);
  bool moneySlides = false;
  // One match among the sliding elements is enough. The check depends on object names, so renaming
  // the money row can break it.
  for (SlidingElement* s : slides) moneySlides |= s->gameObject().name.find("Money") != std::string::npos;
  EXPECT_TRUE(moneySlides) << "a sliding element named with Money stops the ding";
}

TEST(Screens, LevelHudStartsOnTheBannerAndLinksTheCanvasButtons) {
  Screens screens;
  test::EngineFixture fixture({{"11-Levels", [&](Scene& s) { screens.build(s); }}});
  crossScene().levels.levelNumber = 5;
  fixture.frames(2);
  auto* manager = fixture.engine().findObjectOfType<LevelManager>();
  auto* scriptt = fixture.engine().findObjectOfType<Scriptt>();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(scriptt, nullptr);
  // activeInHierarchy also requires every parent to be active, so the banner can really be seen,
  // while activeSelf below looks at the label's own switch.
  EXPECT_TRUE(manager->targetLabel2->gameObject().activeInHierarchy());
  EXPECT_FALSE(manager->targetLabel->gameObject().activeSelf());
  // Compares object identity, so swapping the last two arguments of buildLevelHud would fail here.
  EXPECT_EQ(scriptt->NextLevel, screens.mainMenu);
  EXPECT_EQ(scriptt->Restart, screens.restart);
  // With no player car, the level waits and the label keeps its scene text.
  EXPECT_EQ(manager->targetLabel->text, "TARGET");
}

}  // namespace
}  // namespace ot
