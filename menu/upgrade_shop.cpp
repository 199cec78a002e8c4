/*
 * Runs the garage's upgrade panels, sells upgrade levels and fills the stat bars. A table of
 * member pointers ties each category to its sub-panel, its bar and its values on the showroom car,
 * so one piece of code serves them all. A purchase goes from the saved level to a price, through
 * the shared charge, and then to the saved level, the car's value and the bar.
 */
#include "menu/upgrade_shop.h"

#include "menu/garage_messages.h"
#include "menu/main_menu_car_script.h"
#include "menu/menu_script.h"
#include "menu/panel_moves.h"
#include "menu/purchases.h"
#include "menu/refusal_messages.h"
#include "menu/set_shown.h"
#include "menu/table_order.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"

namespace ot {

namespace {

// Where one category lives in the menu and on the showroom car.
struct UpgradeSlots {
  UpgradeCategory id;
  GameObject* MenuScript::*subPanel;
  Image* MenuScript::*fillBar;
  float MainMenuCarScript::*current;
  float MainMenuCarScript::*minimum;
  float MainMenuCarScript::*maximum;
};

using M = MenuScript;
using Car = MainMenuCarScript;

constexpr UpgradeSlots kSlots[] = {
    {UpgradeCategory::Engine, &M::engineUpgradeSprite, &M::speedFillBar, &Car::currentUpgradeSpeed,
     &Car::mintUpgradeSpeed, &Car::maxUpgradeSpeed},
    {UpgradeCategory::Suspension, &M::suspensionUpgradeSprite, &M::handlingFillBar, &Car::currentUpgradeHandling,
     &Car::minUpgradeHandling, &Car::maxUpgradeHandling},
    {UpgradeCategory::Brakes, &M::brakesUpgradeSprite, &M::brakesFillBar, &Car::currentUpgradeBrake,
     &Car::minUpgradeBrake, &Car::maxUpgradeBrake},
};

// slotsOf() indexes by enum value, so a row out of order stops the build instead of upgrading the
// wrong stat.
static_assert(rowsInIdOrder(kSlots, &UpgradeSlots::id), "a category is found at its own position");

const UpgradeSlots& slotsOf(UpgradeCategory id) { return kSlots[static_cast<size_t>(id)]; }

// Takes the level held before the purchase, so buying level 2 logs "case one".
const char* suspensionCaseLine(int level) {
  switch (level) {
    case 1: return "case one";
    case 2: return "case two";
    case 3: return "case three";
    default: return "case four";
  }
}

void setFill(MenuScript& menu, UpgradeCategory id, float value) {
  // The fill is a share of the category's full scale: a brake value of 4000 on a scale of 10000
  // fills 0.4 of the bar.
  if (Image* bar = menu.*slotsOf(id).fillBar) bar->fillAmount = value / upgradeCategory(id).barScale;
}

}  // namespace

void UpgradeShop::showFillBars() {
  MainMenuCarScript* car = menu().showroomCar();
  if (!car) return;
  for (const UpgradeSlots& slots : kSlots) setFill(menu(), slots.id, car->*slots.current);
}

void UpgradeShop::togglePanel() {
  if (!ownsCarOnShow()) {
    messages_.showError();
    return;
  }
  GameObject* panel = menu().upgradesSprite;
  // A panel missing from the scene counts as closed, so the move asked for is the opening one.
  movePanels(menu(), panel && panel->activeSelf() ? PanelMove::CloseUpgrades : PanelMove::OpenUpgrades);
}

void UpgradeShop::toggleSubPanel(UpgradeCategory id) {
  GameObject* open = menu().*slotsOf(id).subPanel;
  if (!open) return;
  if (open->activeSelf()) {
    open->setActive(false);
    return;
  }
  // Opening one sub-panel hides the others, so at most one is left showing. Tapping the open one
  // took the branch above and closed it.
  for (const UpgradeSlots& slots : kSlots) setShown(menu().*slots.subPanel, slots.id == id);
}

void UpgradeShop::buyNextLevel(UpgradeCategory id) {
  const UpgradeCategoryInfo& category = upgradeCategory(id);
  int car = crossScene().menu.carcounter;
  std::string levelKey = keys::carKey(car, category.levelSuffix);
  int level = prefs().getInt(levelKey);
  bool suspension = id == UpgradeCategory::Suspension;
  if (suspension) engine().log().info("f clias  " + std::to_string(level));
  int price = menu().prices.upgradeStep(level);
  // A price of 0 means there is no step to sell at this level. It must be caught before pay(),
  // which would accept 0 and let the level rise for free.
  if (price == 0) {
    if (level == kTopUpgradeLevel) messages_.showRefusal(kTopLevelReached);
    return;
  }
  if (!purchases_.pay(price)) return;
  if (suspension) engine().log().info(suspensionCaseLine(level));
  // The paid level is saved before the showroom car is looked up, because the method ends early
  // when there is none.
  prefs().setInt(levelKey, level + 1);
  MainMenuCarScript* showroom = menu().showroomCar();
  if (!showroom) return;
  const UpgradeSlots& slots = slotsOf(id);
  float& current = showroom->*slots.current;
  // With a minimum of 200 and a maximum of 300, each purchase adds 25, so the four steps from
  // level 1 to 5 cover the whole range. The reference changes the car itself, and the same value
  // is then saved and drawn.
  current += (showroom->*slots.maximum - showroom->*slots.minimum) * kProgressStep;
  prefs().setFloat(keys::carKey(car, category.progressSuffix), current);
  setFill(menu(), id, current);
}

}  // namespace ot
