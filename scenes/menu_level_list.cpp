/*
 * Builds the hidden level selection screen: a sideways scrolling grid of numbered buttons, a line
 * of text for the chosen level and a NEXT button. Widgets that the controller has to change later
 * are stored in MenuScript's fields. The scroll view must exist before the level buttons, because
 * they become its children and are placed in its content's coordinates.
 */
#include <algorithm>

#include "platform/engine/scroll_rect.h"
#include "scenes/content/levels.h"
#include "scenes/menu_layout.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

constexpr float kButtonSize = 140;
constexpr float kStep = 160;
constexpr int kRows = 2;
constexpr UiRect kView{40, 120, 1200, 300};

ScrollRect* buildScrollView(GameObject* screen) {
  GameObject* view = screen->createChild("LevelSlider");
  auto* scroll = view->addComponent<ScrollRect>();
  scroll->position = {kView.x, kView.y};
  scroll->size = {kView.w, kView.h};
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->horizontalNormalizedPosition = 0;
  // Rounds up so that an odd last level still gets a column. Forty levels give (40 + 1) / 2 = 20
  // columns, and the content is 20 * 160 - 20 = 3180 wide, as no gap follows the last column.
  int columns = (MenuScript::kLevelCount + kRows - 1) / kRows;
  scroll->contentSize = {columns * kStep - (kStep - kButtonSize), kView.h};
  return scroll;
}

// Levels run down the two rows column by column, so a list scrolled to a fraction of the
// forty levels shows the level at that fraction.
void buildLevelButton(MenuScript& menu, GameObject* content, int level) {
  // Levels count from 1, the grid from 0: level 6 gives column 5 / 2 = 2 and row 5 % 2 = 1, so it
  // sits at x 320, y 170.
  int column = (level - 1) / kRows;
  int row = (level - 1) % kRows;
  UiRect rect{column * kStep, 10 + row * kStep, kButtonSize, kButtonSize};
  Button* button = menuButtonCalling(
      content, "SelectLevel(" + std::to_string(level) + ")", rect, std::to_string(level),
      [&menu, level] { menu.SelectLevel(level); }, kCard, kText);
  // Level 1 has no lock, so the first entry of LevelLocks belongs to level 2 and level n is found
  // at n - 2. This holds because the levels are built in rising order.
  if (level == 1) return;
  Image* lock = makeImage(&button->gameObject(), "Lock", {0, 0, kButtonSize, kButtonSize}, {0.05f, 0.05f, 0.08f, 0.6f});
  lock->cornerRadius = 14;
  menu.LevelLocks.push_back(lock);
}

// The controller starts with every level's text; the list shows the chosen level's.
void fillLevelTexts(MenuScript& menu) {
  const std::span<const Level> rows = levels();
  // Stops at the shorter list, so a difference in length can't run past either end; texts beyond
  // it keep what the controller had.
  for (size_t i = 0; i < std::min(rows.size(), menu.LevelsDesc.size()); ++i)
    menu.LevelsDesc[i] = std::string(rows[i].menuText);
}

}  // namespace

void buildMenuLevelList(MenuScript& menu, GameObject* canvas) {
  GameObject* screen = menuScreen(canvas, "ChallangesSelection", false, kBackdrop);
  menu.challangesSelection = screen;
  screenTitle(screen, "LEVELS");
  anchor(answering(menuButton(menu, screen, "LevelsModeBackButton", kBackButtonRect, "BACK",
                              &MenuScript::LevelsModeBackButton, kCard, kText),
                   Shortcut::Back),
         kTopLeft);
  fillLevelTexts(menu);
  menu.LevelSlider = buildScrollView(screen);
  for (int level = 1; level <= MenuScript::kLevelCount; ++level)
    buildLevelButton(menu, &menu.LevelSlider->gameObject(), level);
  menu.LevelsDescText = makeLabel(screen, "LevelsDescText", {40, 450, 1200, 60}, "Choose a level", kBodySize, kText);
  menu.LevelNextButton =
      anchor(menuButton(menu, screen, "LevelNext", {1000, 600, 260, 96}, "NEXT", &MenuScript::LevelNext), kBottomRight);
}

}  // namespace ot
