/*
 * Builds the screens that lead from the main menu to a race: the choice of mode, the choice of
 * road, and two traffic screens, one for free ride and one for levels. All four start hidden, and
 * their pointers go into MenuScript so that its handlers can switch between them. Each has a BACK
 * button that also answers the Back shortcut, with its own handler because each screen is left in
 * its own way. The mode screen also carries the daily run, whose labels belong to a DailyBoard
 * component.
 */
#include "daily/daily_board.h"
#include "scenes/content/environments.h"
#include "scenes/menu_layout.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

// Today's road, the same for every player: the button and its card under the two modes.
void buildDailyRun(MenuScript& menu, GameObject* screen) {
  menuButton(menu, screen, "DailyRunButton", {180, 460, 440, 120}, "DAILY RUN", &MenuScript::DailyRunButton, kDanger,
             kText);
  auto* board = screen->addComponent<DailyBoard>();
  // Environments count from 1 and the list from 0, so the name of environment n lands at index n -
  // 1.
  for (int environment = 1; environment <= MenuScript::kEnvironmentCount; ++environment)
    board->roadNames.emplace_back(environmentName(environment));
  // These three labels start empty; the board holds the pointers through which their text can be
  // set.
  board->roadLabel = makeLabel(screen, "DailyRoad", {660, 456, 440, 70}, "", kBodySize, kText);
  board->bestLabel = makeLabel(screen, "DailyBest", {660, 530, 440, 40}, "", kSmallSize, kMutedText);
  board->rankLabel = makeLabel(screen, "DailyRank", {180, 600, 440, 90}, "", kBodySize, kAccent);
  // Shown by the card once it knows a server is set.
  board->leaderboardButton = &menuButton(menu, screen, "LeaderboardButton", {660, 600, 440, 90}, "LEADERBOARD",
                                         &MenuScript::LeaderboardButton, kSecondary, kText)
                                  ->gameObject();
  board->leaderboardButton->setActive(false);
}

// The two large buttons split the flow between free ride and levels. The hints below them end at y
// 432, which leaves the band from 456 down to the daily run.
void buildGameMode(MenuScript& menu, GameObject* canvas) {
  GameObject* screen = menuScreen(canvas, "GameModeSelection", false, kBackdrop);
  menu.gameModeSelection = screen;
  screenTitle(screen, "CHOOSE MODE");
  anchor(answering(menuButton(menu, screen, "GameModeSelectionBackButton", kBackButtonRect, "BACK",
                              &MenuScript::GameModeSelectionBackButton, kCard, kText),
                   Shortcut::Back),
         kTopLeft);
  menuButton(menu, screen, "SelectFreeMode", {180, 150, 440, 230}, "FREE RIDE", &MenuScript::SelectFreeMode);
  menuButton(menu, screen, "SelectLevelsMode", {660, 150, 440, 230}, "LEVELS", &MenuScript::SelectLevelsMode,
             kSecondary, kText);
  makeLabel(screen, "FreeRideHint", {180, 392, 440, 40}, "Ten roads, three traffic modes", kSmallSize, kMutedText);
  makeLabel(screen, "LevelsHint", {660, 392, 440, 40}, "Forty targets to beat", kSmallSize, kMutedText);
  buildDailyRun(menu, screen);
}

void buildEnvironmentButton(MenuScript& menu, GameObject* screen, int environment) {
  // Five buttons to a row, counted from 0: environment 7 gives column 6 % 5 = 1 and row 6 / 5 = 1,
  // so it sits at x 284, y 360. The fifth column ends at 40 + 4 * 244 + 224 = 1240.
  int column = (environment - 1) % 5;
  int row = (environment - 1) / 5;
  UiRect rect{40 + column * 244.0f, 150 + row * 210.0f, 224, 180};
  Button* button = menuButtonCalling(
      screen, "SelectEnv" + std::to_string(environment), rect, std::string(environmentName(environment)),
      [&menu, environment] { menu.SelectEnv(environment); }, kCard, kText);
  // The first road has no lock, so envLocks starts with environment 2 and environment n is found
  // at n - 2. Building the roads out of order would break that match.
  if (environment == 1) return;
  // A strip over the bottom third of the 180-high button. As its child, it moves and hides
  // together with the button.
  GameObject* lock = makePanel(&button->gameObject(), "Lock", {0, 120, 224, 60}, kLocked);
  makeLabel(lock, "Text", {0, 0, 224, 60}, "WATCH AD", kSmallSize, kText);
  menu.envLocks.push_back(lock);
}

void buildEnvironments(MenuScript& menu, GameObject* canvas) {
  GameObject* screen = menuScreen(canvas, "EnvSelectionPanel", false, kBackdrop);
  menu.envSelectionPanel = screen;
  screenTitle(screen, "CHOOSE ROAD");
  anchor(answering(menuButton(menu, screen, "backToMainButtonEnv", kBackButtonRect, "BACK",
                              &MenuScript::backToMainButtonEnv, kCard, kText),
                   Shortcut::Back),
         kTopLeft);
  // A second way out beside BACK, with its own handler. It doesn't answer the Back shortcut, which
  // belongs to the BACK button above.
  anchor(menuButton(menu, screen, "BackToMainEnvSelection", {20, 620, 160, 80}, "HOME",
                    &MenuScript::BackToMainEnvSelection, kCard, kText),
         kBottomLeft);
  for (int environment = 1; environment <= MenuScript::kEnvironmentCount; ++environment)
    buildEnvironmentButton(menu, screen, environment);
}

// Traffic choice for free ride, the only one of the two traffic screens that offers the time
// trial.
void buildFreeRideModes(MenuScript& menu, GameObject* canvas) {
  GameObject* screen = menuScreen(canvas, "ModeSelection", false, kBackdrop);
  menu.modeSelection = screen;
  screenTitle(screen, "TRAFFIC");
  anchor(answering(menuButton(menu, screen, "BackFromFreeMode", kBackButtonRect, "BACK", &MenuScript::BackFromFreeMode,
                              kCard, kText),
                   Shortcut::Back),
         kTopLeft);
  menuButton(menu, screen, "SelectOneWay", {80, 220, 350, 240}, "ONE WAY", &MenuScript::SelectOneWay);
  menuButton(menu, screen, "SelectTwoWay", {465, 220, 350, 240}, "TWO WAY", &MenuScript::SelectTwoWay, kSecondary,
             kText);
  menuButton(menu, screen, "SelectTimeTrail", {850, 220, 350, 240}, "TIME TRIAL", &MenuScript::SelectTimeTrail, kDanger,
             kText);
}

// Traffic choice for levels. It looks like the free ride one but binds separate handlers, so the
// two screens can't share their buttons.
void buildLevelModes(MenuScript& menu, GameObject* canvas) {
  GameObject* screen = menuScreen(canvas, "TrafficModeSelection", false, kBackdrop);
  menu.trafficModeSelection = screen;
  screenTitle(screen, "TRAFFIC");
  anchor(answering(menuButton(menu, screen, "BackFromLevelMode", kBackButtonRect, "BACK",
                              &MenuScript::BackFromLevelMode, kCard, kText),
                   Shortcut::Back),
         kTopLeft);
  menuButton(menu, screen, "SelectOneWayTrafficLevels", {200, 220, 400, 240}, "ONE WAY",
             &MenuScript::SelectOneWayTrafficLevels);
  menuButton(menu, screen, "SelectTwoWayTrafficLevels", {680, 220, 400, 240}, "TWO WAY",
             &MenuScript::SelectTwoWayTrafficLevels, kSecondary, kText);
}

}  // namespace

// Each builder stands alone and fills its own MenuScript field, so none relies on a screen made by
// another.
void buildMenuRacePanels(MenuScript& menu, GameObject* canvas) {
  buildGameMode(menu, canvas);
  buildEnvironments(menu, canvas);
  buildFreeRideModes(menu, canvas);
  buildLevelModes(menu, canvas);
}

}  // namespace ot
