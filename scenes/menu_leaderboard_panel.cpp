/*
 * Builds the hidden leaderboard screen and hands its widgets to a LeaderboardScreen component that
 * sits on the same screen object. The menu keeps a pointer to both the screen and the component.
 * buildRows runs twice on one shared list of rows, first for the top column and then for the near
 * column, so the order of those calls decides which slot numbers each column gets.
 */
#include "daily/leaderboard_screen.h"
#include "scenes/menu_layout.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

constexpr float kRowHeight = 80;
constexpr float kRowStep = 88;
// Five rows end at 192 + 4 * 88 + 80 = 624, just above the ghost choice at 632; a sixth would run
// into it.
constexpr float kFirstRowY = 192;

// One column of rows, each a button that picks its run as the ghost.
void buildRows(LeaderboardScreen& board, GameObject* screen, const std::string& prefix, float x, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // Slots count on across both columns, so the first near row gets slot kTopRows. pickRow takes
    // this zero-based slot, while the handler's text carries slot + 1.
    size_t slot = board.rows.size();
    std::string number = std::to_string(slot + 1);
    UiRect rect{x, kFirstRowY + static_cast<float>(i) * kRowStep, 540, kRowHeight};
    Button* row = makeButton(
        screen, prefix + std::to_string(i + 1), rect, "", "LeaderboardScreen.PickRow(" + number + ")",
        [&board, slot] { board.pickRow(slot); }, kCard, kText);
    if (Text* caption = captionOf(*row)) caption->fontSize = kSmallSize;
    row->gameObject().setActive(false);
    board.rows.push_back(row);
  }
}

}  // namespace

void buildMenuLeaderboardPanel(MenuScript& menu, GameObject* canvas) {
  GameObject* screen = menuScreen(canvas, "LeaderboardPanel", false, kBackdrop);
  menu.leaderboardPanel = screen;
  screenTitle(screen, "LEADERBOARD");
  anchor(answering(menuButton(menu, screen, "LeaderboardBackButton", kBackButtonRect, "BACK",
                              &MenuScript::LeaderboardBackButton, kCard, kText),
                   Shortcut::Back),
         kTopLeft);
  auto* board = screen->addComponent<LeaderboardScreen>();
  menu.leaderboardScreen = board;
  board->rowColor = kText;
  board->ownRowColor = kAccent;
  board->statusLabel = makeLabel(screen, "Status", {80, 104, 1120, 36}, "", kSmallSize, kMutedText);
  makeLabel(screen, "TopHeading", {60, 148, 540, 36}, "TODAY'S TOP", kBodySize, kText);
  makeLabel(screen, "NearHeading", {680, 148, 540, 36}, "AROUND YOU", kBodySize, kText);
  buildRows(*board, screen, "TopRow", 60, LeaderboardScreen::kTopRows);
  buildRows(*board, screen, "NearRow", 680, LeaderboardScreen::kNearRows);
  board->ghostLabel = makeLabel(screen, "GhostChoice", {60, 632, 540, 80}, "", kSmallSize, kMutedText);
  makeButton(
      screen, "MyGhostButton", {680, 632, 540, 80}, "MY GHOST", "LeaderboardScreen.MyGhostButton",
      [board] { board->MyGhostButton(); }, kSecondary, kText);
}

}  // namespace ot
