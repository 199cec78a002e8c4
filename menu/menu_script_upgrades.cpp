/*
 * Sells engine, suspension and brake upgrades for the car on show, and runs the panels and fill
 * bars that go with them. The three buy buttons share buyUpgrade, which reads the saved level,
 * prices it, takes the cash, saves the next level and then raises the showroom car's value and its
 * bar. valuesOf and fillBar map a category to its car fields and its bar, so a new category needs
 * a case in both.
 */
#include "menu/main_menu_car_script.h"
#include "menu/menu_script.h"
#include "menu/refusal_messages.h"
#include "menu/set_shown.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {

// The showroom car's bar values of one category.
struct UpgradeValues {
  // Refers straight into the car, so adding to it changes the car itself. The struct must not be
  // kept longer than the car.
  float& current;
  float minimum;
  float maximum;
};

UpgradeValues valuesOf(MainMenuCarScript& car, UpgradeCategory category) {
  switch (category) {
    case UpgradeCategory::Engine: return {car.currentUpgradeSpeed, car.mintUpgradeSpeed, car.maxUpgradeSpeed};
    case UpgradeCategory::Suspension:
      return {car.currentUpgradeHandling, car.minUpgradeHandling, car.maxUpgradeHandling};
    // Brakes leaves the switch for the return below, which gives the function a result on every
    // path without a default case. The compiler can then still warn about a category that has no
    // case.
    case UpgradeCategory::Brakes: break;
  }
  return {car.currentUpgradeBrake, car.minUpgradeBrake, car.maxUpgradeBrake};
}

const char* suspensionCaseLine(int level) {
  switch (level) {
    case 1: return "case one";
    case 2: return "case two";
    case 3: return "case three";
    default: return "case four";
  }
}

}  // namespace

// The method is const for the menu only. The returned reference lets the caller change the car it
// passed in.
float& MenuScript::upgradeValue(MainMenuCarScript& car, UpgradeCategory category) const {
  return valuesOf(car, category).current;
}

Image* MenuScript::fillBar(UpgradeCategory category) const {
  switch (category) {
    case UpgradeCategory::Engine: return speedFillBar;
    case UpgradeCategory::Suspension: return handlingFillBar;
    case UpgradeCategory::Brakes: break;
  }
  return brakesFillBar;
}

void MenuScript::setFillBars() {
  MainMenuCarScript* car = showroomCar();
  if (!car) return;
  // barScale turns the car's raw value into a fill amount: a value of 50 on a scale of 100 fills
  // half the bar. Categories without a bar are skipped.
  for (const auto& category : upgradeCategories())
    if (Image* bar = fillBar(category.id)) bar->fillAmount = upgradeValue(*car, category.id) / category.barScale;
}

// Works as a toggle, but only for an owned car.
void MenuScript::UpgradeCarButton() {
  if (!ownsCarOnShow()) {
    showErrorMessage();
    return;
  }
  if (upgradesSprite && upgradesSprite->activeSelf()) {
    // Closing takes the customisation panels along as well, so nothing of either menu stays open.
    for (GameObject* panel : {upgradesSprite, engineUpgradeSprite, customizeSprite, colorsSprite, hoodsSprite,
                              neonsSprite, rimsSprite, spoilersSprite, suspensionUpgradeSprite, brakesUpgradeSprite,
                              buyCustomizeButton})
      setShown(panel, false);
    return;
  }
  // The engine panel opens together with the upgrades panel as its first page.
  for (GameObject* panel : {upgradesSprite, engineUpgradeSprite})
    setShown(panel, true);
  for (GameObject* panel : {customizeSprite, colorsSprite, hoodsSprite, neonsSprite, spoilersSprite, rimsSprite})
    setShown(panel, false);
}

void MenuScript::SelectEngineUpgrade() { toggleUpgradeSubPanel(engineUpgradeSprite); }
void MenuScript::SelectSuspensionUpgrade() { toggleUpgradeSubPanel(suspensionUpgradeSprite); }
void MenuScript::SelectBrakesUpgrade() { toggleUpgradeSubPanel(brakesUpgradeSprite); }

void MenuScript::toggleUpgradeSubPanel(GameObject* open) {
  // An unset panel has to leave here, since the next line reads its state.
  if (!open) return;
  if (open->activeSelf()) {
    open->setActive(false);
    return;
  }
  // Only the requested panel matches, so at most one of the three is open after this.
  for (GameObject* panel : {engineUpgradeSprite, suspensionUpgradeSprite, brakesUpgradeSprite})
    setShown(panel, panel == open);
}

void MenuScript::EngineUpgradeButton() { buyUpgrade(UpgradeCategory::Engine); }
void MenuScript::SuspensionUpgradeButton() { buyUpgrade(UpgradeCategory::Suspension); }
void MenuScript::BrakesUpgradeButton() { buyUpgrade(UpgradeCategory::Brakes); }

void MenuScript::buyUpgrade(UpgradeCategory id) {
  const UpgradeCategoryInfo& category = upgradeCategory(id);
  int car = crossScene().menu.carcounter;
  // Levels are saved per car and per category, so the same upgrade on another car starts from that
  // car's own level.
  std::string levelKey = keys::carKey(car, category.levelSuffix);
  int level = prefs().getInt(levelKey);
  bool suspension = id == UpgradeCategory::Suspension;
  if (suspension) engine().log().info("f clias  " + std::to_string(level));
  int price = upgradePrice(level);
  // A price of 0 means that there is nothing to buy at this level. The player is told so only at
  // the top level.
  if (price == 0) {
    if (level == kTopUpgradeLevel) showColorMessage(kTopLevelReached);
    return;
  }
  // Cash equal to the price is enough.
  if (prefs().getInt(keys::kCurrency) < price) {
    showColorMessage(kNotEnoughCash);
    return;
  }
  addCash(-price);
  // This is still the level before the purchase.
  if (suspension) engine().log().info(suspensionCaseLine(level));
  prefs().setInt(levelKey, level + 1);
  MainMenuCarScript* showroom = showroomCar();
  // Cash and level are settled by now. Only the car's value and its bar need the showroom car.
  if (!showroom) return;
  UpgradeValues values = valuesOf(*showroom, id);
  // Each purchase adds the same share of the full range, whatever the current value is. With a
  // minimum of 10 and a maximum of 30, it adds 20 * kProgressStep.
  values.current += (values.maximum - values.minimum) * kProgressStep;
  // The resulting value is saved, not the number of steps.
  prefs().setFloat(keys::carKey(car, category.progressSuffix), values.current);
  if (Image* bar = fillBar(id)) bar->fillAmount = values.current / category.barScale;
}

}  // namespace ot
