/*
 * Builds the menu's opening screen and the cash bar, which is a separate child of the canvas and
 * so does not hide along with the main panel. The labels that change later, for cash and for the
 * three best scores, are stored in MenuScript and start at zero. The buttons call MenuScript's
 * handlers directly, and QUIT also answers the Back shortcut here, as the BACK buttons do on other
 * screens.
 */
#include "save/cash.h"
#include "scenes/menu_layout.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

void buildMenuTopBar(MenuScript& menu, GameObject* canvas) {
  GameObject* bar = anchor(makePanel(canvas, "CashBar", {1000, 16, 260, 64}, kCard), kTopRight);
  menu.currencyLabel = makeLabel(bar, "Cash", {0, 0, 260, 64}, cashText(0), kBodySize, kAccent);
  menu.currencyLabel->bold = true;
}

void buildMenuMainPanel(MenuScript& menu, GameObject* canvas) {
  GameObject* panel = menuScreen(canvas, "MainPanel", true);
  menu.mainPanel = panel;
  Text* title =
      anchor(makeLabel(panel, "Title", {60, 40, 640, 90}, "OVERTAKE", 72, kAccent, TextAlign::Left), kTopLeft);
  title->bold = true;
  anchor(makeLabel(panel, "Tagline", {64, 125, 640, 40}, "Weave through traffic. Own the highway.", kSmallSize,
                   kMutedText, TextAlign::Left),
         kTopLeft);

  GameObject* scores = anchor(makePanel(panel, "LatestScores", {60, 430, 420, 250}, kCard), kBottomLeft);
  makeLabel(scores, "Heading", {24, 16, 372, 40}, "LATEST SCORES", kSmallSize, kMutedText, TextAlign::Left);
  // Holds the addresses of the menu's fields, so the loop can store each new label straight into
  // its field. The order must match modes below, or scores would appear under the wrong heading.
  Text** labels[] = {&menu.bestScoreOneWay, &menu.bestScoreTwoWay, &menu.bestScoreTimeTrail};
  const char* modes[] = {"One way", "Two way", "Time trial"};
  for (int i = 0; i < 3; ++i) {
    // Lines fall at 70, 128 and 186; the last ends at 234, inside the 250-high panel.
    float y = 70 + 58.0f * i;
    makeLabel(scores, std::string(modes[i]), {24, y, 220, 48}, modes[i], kBodySize, kText, TextAlign::Left);
    *labels[i] = makeLabel(scores, std::string(modes[i]) + "Score", {220, y, 176, 48}, "0", kBodySize, kAccent,
                           TextAlign::Right);
  }

  // PLAY runs two handlers in a row, PlayGameButton and then GarageButton. menuButton binds a
  // single method, hence the lambda; the object and its handler text still carry the first name
  // alone.
  anchor(menuButtonCalling(panel, "PlayGameButton", {860, 200, 380, 120}, "PLAY",
                           [&menu] {
                             menu.PlayGameButton();
                             menu.GarageButton();
                           }),
         kRight);
  anchor(menuButton(menu, panel, "GarageButton", {860, 340, 380, 96}, "GARAGE", &MenuScript::GarageButton, kSecondary,
                    kText),
         kRight);
  anchor(menuButton(menu, panel, "GetFreeCashButton", {860, 456, 380, 96}, "FREE CASH", &MenuScript::GetFreeCashButton,
                    kSuccess, kText),
         kRight);
  anchor(menuButton(menu, panel, "SettingsButton", {860, 592, 182, 96}, "SETTINGS", &MenuScript::SettingsButton, kCard,
                    kText),
         kBottomRight);
  anchor(answering(menuButton(menu, panel, "QuitButton", {1058, 592, 182, 96}, "QUIT", &MenuScript::QuitButton, kDanger,
                              kText),
                   Shortcut::Back),
         kBottomRight);
}

}  // namespace ot
