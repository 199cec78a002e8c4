/*
 * Builds the garage's upgrade card: three tabs, each with a panel that holds a title, a row of
 * level slots and an UPGRADE button. The kTabs table drives it all, pairing each category with its
 * captions, its handlers and the MenuScript field that receives its panel. An UpgradesDisplay on
 * the card receives the slot widgets, so it can switch them between bought and still to buy. The
 * card and its panels start hidden.
 */
#include "menu/upgrades_display.h"
#include "save/cash.h"
#include "scenes/menu_layout.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

// Tabs stay finger-sized and their captions readable on a 412-pixel-tall phone screen.
constexpr float kCardWidth = 540;
constexpr float kInner = 520;
constexpr float kSlotWidth = 92;
constexpr float kSlotGap = 10;
constexpr float kTabHeight = 80;
constexpr float kTabCaptionSize = 22;

// One row per tab. The pointers to members let a single builder fill a different MenuScript field
// and bind different methods for each category. The handler strings name the button objects and
// must be kept in step with the methods beside them by hand.
struct UpgradeTab {
  UpgradeCategory id;
  const char* caption;
  const char* title;
  GameObject* MenuScript::*panel;
  const char* selectorHandler;
  void (MenuScript::*selector)();
  const char* buyHandler;
  void (MenuScript::*buy)();
};

constexpr UpgradeTab kTabs[] = {
    {UpgradeCategory::Engine, "ENGINE", "Engine: more top speed", &MenuScript::engineUpgradeSprite,
     "SelectEngineUpgrade", &MenuScript::SelectEngineUpgrade, "EngineUpgradeButton", &MenuScript::EngineUpgradeButton},
    {UpgradeCategory::Suspension, "SUSPENSION", "Suspension: sharper steering", &MenuScript::suspensionUpgradeSprite,
     "SelectSuspensionUpgrade", &MenuScript::SelectSuspensionUpgrade, "SuspensionUpgradeButton",
     &MenuScript::SuspensionUpgradeButton},
    {UpgradeCategory::Brakes, "BRAKES", "Brakes: stop in time", &MenuScript::brakesUpgradeSprite, "SelectBrakesUpgrade",
     &MenuScript::SelectBrakesUpgrade, "BrakesUpgradeButton", &MenuScript::BrakesUpgradeButton},
};

// The slots argument is a copy, but its entries point at the display's own fields, so the widgets
// stored through them reach the display.
void buildSlots(const MenuScript& menu, GameObject* panel, UpgradesDisplay::Slots slots) {
  for (int i = 0; i < UpgradesDisplay::kSlotCount; ++i) {
    int level = i + UpgradesDisplay::kFirstSlotLevel;
    // Slots are 102 apart; five of them would end at 4 * 102 + 92 = 500, inside the panel's 520.
    UiRect rect{i * (kSlotWidth + kSlotGap), 60, kSlotWidth, 110};
    GameObject* slot = makePanel(panel, "Level" + std::to_string(level), rect, kBarTrack);
    makeLabel(slot, "Level", {0, 6, kSlotWidth, 36}, "LV " + std::to_string(level), kSmallSize, kText);
    Image* bought = makeImage(slot, "Bought", {16, 50, kSlotWidth - 32, 48}, kSuccess);
    bought->cornerRadius = 10;
    // The bought mark and the price share the same spot in the slot, so the mark starts off to
    // leave the price readable. The price is that of the step leading up to this level: level 3
    // shows upgradeStep(2).
    bought->setEnabled(false);
    *slots.bought[i] = bought;
    *slots.toBuy[i] = makeLabel(slot, "Price", {0, 50, kSlotWidth, 48}, cashText(menu.prices.upgradeStep(level - 1)),
                                kSmallSize, kAccent);
  }
}

void buildCategory(MenuScript& menu, UpgradesDisplay& display, GameObject* card, const UpgradeTab& tab, int index) {
  // Three tabs with two gaps of 5: (520 - 10) / 3 = 170, so they start at 10, 185 and 360. The 3
  // is fixed here, and a fourth entry in kTabs would run off the card.
  float tabWidth = (kInner - 2 * 5) / 3;
  Button* selector =
      menuButton(menu, card, tab.selectorHandler, {10 + index * (tabWidth + 5), 10, tabWidth, kTabHeight}, tab.caption,
                 tab.selector, kSecondary, kText);
  captionOf(*selector)->fontSize = kTabCaptionSize;
  GameObject* panel = makePanel(card, tab.caption, {10, 104, kInner, 380}, {0, 0, 0, 0});
  panel->setActive(false);
  // Stores the panel in whichever MenuScript field the tab names.
  menu.*tab.panel = panel;
  makeLabel(panel, "Title", {0, 0, kInner, 44}, tab.title, kBodySize, kText, TextAlign::Left);
  buildSlots(menu, panel, display.slots(tab.id));
  menuButton(menu, panel, tab.buyHandler, {0, 290, kInner, 90}, "UPGRADE", tab.buy, kSuccess, kText);
}

}  // namespace

void buildMenuUpgradePanel(MenuScript& menu, GameObject* garage) {
  GameObject* card = anchor(makePanel(garage, "UpgradesSprite", {20, 100, kCardWidth, 490}, kCard), kLeft);
  card->setActive(false);
  menu.upgradesSprite = card;
  auto* display = card->addComponent<UpgradesDisplay>();
  int index = 0;
  for (const UpgradeTab& tab : kTabs) buildCategory(menu, *display, card, tab, index++);
}

}  // namespace ot
