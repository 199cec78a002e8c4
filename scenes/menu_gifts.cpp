/*
 * Builds the two gift screens, the first-run cash and the daily bonus, each a dimmed full layer
 * with a titled card. Amounts come from DailyGifts, so the text follows the values set there.
 * Claims go to MenuScript, which finds the layers and day buttons through the fields filled here.
 */
#include "save/cash.h"
#include "scenes/menu_layout.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

GameObject* giftCard(GameObject* layer, UiRect rect, std::string title) {
  GameObject* card = makePanel(layer, "Card", rect, kCard);
  Text* heading = makeLabel(card, "Title", {0, 24, rect.w, 60}, std::move(title), kTitleSize, kAccent);
  heading->bold = true;
  return card;
}

void buildFirstRunCash(MenuScript& menu, GameObject* canvas) {
  GameObject* layer = menuScreen(canvas, "FirstTimeCashSprite", false, {0, 0, 0, 0.7f});
  menu.firstTimeCashSprite = layer;
  UiRect rect{340, 160, 600, 400};
  GameObject* card = giftCard(layer, rect, "WELCOME!");
  makeLabel(card, "Gift", {0, 110, rect.w, 70}, cashText(DailyGifts::kFirstRunCash), 64, kText)->bold = true;
  makeLabel(card, "Text", {0, 190, rect.w, 40}, "to start your garage", kBodySize, kMutedText);
  menuButton(menu, card, "ClaimCashButton", {150, 270, 300, 100}, "CLAIM", &MenuScript::ClaimCashButton);
}

// Maps a day from 1 to 6 to the address of its field, so the caller can assign through it. There
// is no range check: kDayCount must stay within these six.
Button** dayField(MenuScript& menu, int day) {
  Button** fields[] = {&menu.day1, &menu.day2, &menu.day3, &menu.day4, &menu.day5, &menu.day6};
  return fields[day - 1];
}

void buildDailyBonus(MenuScript& menu, GameObject* canvas) {
  GameObject* layer = menuScreen(canvas, "DailyBonusPanel", false, {0, 0, 0, 0.7f});
  menu.dailyBonusPanel = layer;
  UiRect rect{190, 90, 900, 540};
  GameObject* card = giftCard(layer, rect, "DAILY BONUS");
  for (int day = 1; day <= MenuScript::kDayCount; ++day) {
    int column = (day - 1) % 3;
    int row = (day - 1) / 3;
    // Day 5 is column 1, row 1, at x 330, y 260. The third column ends at 840, leaving the same
    // margin of 60 as on the left, and the second row ends at 390, above CLOSE at 420.
    UiRect button{60 + column * 270.0f, 110 + row * 150.0f, 240, 130};
    std::string caption =
        "DAY " + std::to_string(day) + "  $ " + std::to_string(DailyGifts::kDayAmounts[static_cast<size_t>(day - 1)]);
    *dayField(menu, day) = menuButtonCalling(card, "DailyBonus" + std::to_string(day), button, caption,
                                             [&menu, day] { menu.DailyBonus(day); });
  }
  answering(
      menuButton(menu, card, "CloseDaily", {300, 420, 300, 96}, "CLOSE", &MenuScript::CloseDaily, kSecondary, kText),
      Shortcut::Back);
}

}  // namespace

void buildMenuGifts(MenuScript& menu, GameObject* canvas) {
  buildFirstRunCash(menu, canvas);
  buildDailyBonus(menu, canvas);
}

}  // namespace ot
