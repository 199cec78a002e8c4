/*
 * Builds the canvas shown when a race ends: a shade, the title with its outcome icons, the results
 * screen and the two exit buttons. The widgets that change with the outcome are handed to General,
 * and the director gets a callback that fills the results. The buttons are returned too, because
 * the level HUD needs them.
 */
#include "platform/racing/race_director.h"
#include "race/general.h"
#include "race/scoreboard.h"
#include "scenes/race_ui.h"
#include "scenes/results_screen.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

namespace {

// The title spans 340 to 940, and each icon stands 16 away from it, ending at 324 on the left and
// starting at 956 on the right.
void addTitle(GameObject* canvas, General& general) {
  general.levelcompleteLabel =
      ui::makeLabel(canvas, "Title", {340, 20, 600, 70}, "RACE OVER", ui::kTitleSize, ui::kAccent);
  general.levelcompleteLabel->bold = true;
  general.IconSprite = {"icon_gameover", "icon_levelcomplete"};
  general.IconContainer = ui::makeImage(canvas, "GameOverIcon", {260, 24, 64, 64}, ui::kDanger);
  general.IconContainer2 = ui::makeImage(canvas, "LevelCompleteIcon", {956, 24, 64, 64}, ui::kSuccess);
  // Shown by General once the outcome of a level is known.
  general.IconContainer->gameObject().setActive(false);
  general.IconContainer2->gameObject().setActive(false);
  general.targetMetLabel = ui::makeLabel(canvas, "TargetMet", {290, 572, 700, 26}, "", ui::kSmallSize, ui::kSuccess);
  general.targetMetLabel->gameObject().setActive(false);
}

}  // namespace

EndCanvas buildEndCanvas(Scene& scene, RaceDirector& director, General& general) {
  EndCanvas end;
  end.canvas = ui::makeCanvas(scene, "GameOverCanvas", 30);
  ui::anchor(ui::makeImage(end.canvas, "Shade", {0, 0, 1280, 720}, Color{0, 0, 0, 0.6f}), ui::kCover);
  addTitle(end.canvas, general);
  // Without a scoreboard displayResults is left as it was.
  if (Scoreboard* board = buildResultsScreen(scene, *end.canvas))
    director.displayResults = [board] { board->DisplayResults(); };
  end.mainMenuButton = ui::makeButton(
      end.canvas, "MainMenuButton", {330, 600, 300, 90}, "MAIN MENU", "RaceDirector.MainMenuButton",
      [&director] { director.MainMenuButton(); }, ui::kSecondary, ui::kText);
  end.restartButton = ui::makeButton(end.canvas, "RestartButton", {650, 600, 300, 90}, "RESTART",
                                     "RaceDirector.RestartButton", [&director] { director.RestartButton(); });
  // Kept so that General can reach the button's caption.
  general.mainMenuLabel = ui::captionOf(*end.mainMenuButton);
  end.canvas->setActive(false);
  return end;
}

}  // namespace ot
