/*
 * Lets the player browse, buy and choose cars in the garage. Everything here follows carcounter in
 * the cross-scene menu state: stepping changes it and then redraws the car, its look and its
 * labels, buying marks that car as owned, and choosing copies it to selectedCar and saves it.
 * Ownership is read from the store at each use, so a purchase takes effect at the next refresh.
 */
#include "menu/main_menu_car_script.h"
#include "menu/menu_script.h"
#include "menu/refusal_messages.h"
#include "menu/set_shown.h"
#include "platform/engine/engine.h"
#include "platform/engine/event_system.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"
#include "platform/store/save_store.h"
#include "save/save_keys.h"

namespace ot {

MainMenuCarScript* MenuScript::showroomCar() const {
  // The scene's car list is separate from the catalogue, so a car with a name and a price may
  // still have no object here.
  size_t car = static_cast<size_t>(crossScene().menu.carcounter);
  if (car >= cars.size() || !cars[car]) return nullptr;
  return cars[car]->getComponent<MainMenuCarScript>();
}

bool MenuScript::ownsCarOnShow() const {
  return prefs().getInt(keys::carOwned(crossScene().menu.carcounter)) == 1;
}

void MenuScript::showCarDisplay() {
  int car = crossScene().menu.carcounter;
  const catalogue::CatalogueCar* entry = carCatalogue.find(car);
  if (!entry) return;
  if (carNameLabel) carNameLabel->text = std::string(entry->name);
  // Car 0 never counts as locked, whatever the store says. Button, lock picture and price all hang
  // on this one flag, so they cannot disagree.
  bool locked = car != 0 && !ownsCarOnShow();
  setShown(unlockButton, locked);
  if (lockSprite) lockSprite->setEnabled(locked);
  if (carPriceLabel) carPriceLabel->text = locked ? std::string(entry->priceLabel) : "";
}

bool MenuScript::carViewOnTop(Vec2 touch) const {
  if (!carsSelectionPanel || !carsSelectionPanel->activeInHierarchy()) return false;
  for (const GameObject* above : {mainPanel, gameModeSelection, envSelectionPanel, modeSelection, challangesSelection,
                                  trafficModeSelection, settingsSprite, quitgamePanel, getFreeCashPanel,
                                  firstTimeCashSprite, dailyBonusPanel})
    if (above && above->activeInHierarchy()) return false;
  // Any other screen that takes the touch (the reward panels, for one) lies above the garage.
  const Widget* hit = EventSystem::hitTest(engine(), touch);
  // A touch often lands on a child of the garage panel, such as a button, so the parents are
  // climbed until the panel is found. A widget outside it ends the climb at the root.
  for (const GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
    if (o == carsSelectionPanel) return true;
  // With no widget under the touch, the player is touching the bare view of the car.
  return !hit;
}

void MenuScript::NextCarButton() { stepCar(+1); }
void MenuScript::PreviousCarButton() { stepCar(-1); }

void MenuScript::stepCar(int step) {
  // Open panels and category flags belong to the car being left, so they are reset before the
  // index moves.
  closeGaragePanels();
  auto& menu = crossScene().menu;
  menu.spoiler = menu.hood = menu.color = menu.rim = menu.neon = false;
  if (step > 0) {
    // The list is a ring: with ten cars, Next on 9 gives 0 and Previous on 0 gives 9.
    menu.carcounter = menu.carcounter >= carCatalogue.count() - 1 ? 0 : menu.carcounter + 1;
  } else if (menu.carcounter <= 0) {
    menu.carcounter = carCatalogue.count() - 1;
  } else {
    menu.carcounter -= 1;
    engine().log().info("prev");
  }
  // The calls below read carcounter, so it must hold its new value by now.
  showOnlyCarOnShow();
  CarGarageVisuals();
  setFillBars();
  // The name and price follow at once, not only on the next frame.
  showCarDisplay();
}

void MenuScript::showOnlyCarOnShow() {
  // Hiding every car first means the previous one need not be known, and at most one is left
  // showing.
  for (GameObject* car : cars)
    setShown(car, false);
  size_t shown = static_cast<size_t>(crossScene().menu.carcounter);
  if (shown < cars.size() && cars[shown]) cars[shown]->setActive(true);
}

void MenuScript::closeGaragePanels() {
  for (GameObject* panel : {buyCustomizeButton, customizeSprite, colorsSprite, engineUpgradeSprite,
                            suspensionUpgradeSprite, brakesUpgradeSprite, upgradesSprite, hoodsSprite, neonsSprite,
                            rimsSprite, spoilersSprite})
    setShown(panel, false);
}

void MenuScript::UnlockCarButton() {
  int car = crossScene().menu.carcounter;
  const catalogue::CatalogueCar* entry = carCatalogue.find(car);
  if (car == 0 || !entry) return;
  int price = entry->price;
  // An exact amount is enough: 500 in cash buys a car priced at 500 and leaves 0.
  if (prefs().getInt(keys::kCurrency) < price) {
    showColorMessage(kNotEnoughCash);
    return;
  }
  addCash(-price);
  prefs().setInt(keys::carOwned(car), 1);
  checkCarAchi();
}

void MenuScript::checkCarAchi() {
  // The first purchase sets the count to 1, the second makes it 2, and the fifth makes it 5, which
  // sets kFirstFiveClaimed. Later purchases go on counting but no longer match.
  if (!prefs().hasKey(keys::kFirstCarBought)) {
    prefs().setInt(keys::kFirstCarBought, 1);
    prefs().setInt(keys::kFirstFiveBought, 1);
    return;
  }
  int bought = prefs().getInt(keys::kFirstFiveBought) + 1;
  prefs().setInt(keys::kFirstFiveBought, bought);
  if (bought == 5 && !prefs().hasKey(keys::kFirstFiveClaimed)) prefs().setInt(keys::kFirstFiveClaimed, 1);
}

void MenuScript::SelectCarButton() {
  if (!ownsCarOnShow()) {
    showErrorMessage();
    return;
  }
  setShown(carsSelectionPanel, false);
  setShown(mainPanel, false);
  setShown(gameModeSelection, true);
  auto& menu = crossScene().menu;
  menu.selectedCar = menu.carcounter;
  prefs().setInt(keys::kLastSelectedCar, menu.selectedCar);
  // An object that still carries a PlayerTracker is removed before the newly chosen car is
  // spawned.
  if (auto* tracker = engine().findObjectOfType<PlayerTracker>()) tracker->gameObject().destroy();
  if (RaceDirector* director = sceneManager ? sceneManager->getComponent<RaceDirector>() : nullptr)
    director->spawnPlayerCar();
  std::string paintKey = keys::carKey(menu.carcounter, keys::kPaintSuffix);
  // With no saved paint, SelectedColor keeps the value it had.
  if (!prefs().hasKey(paintKey)) return;
  MainMenuCarScript* car = showroomCar();
  int paint = prefs().getInt(paintKey);
  // The stored paint index comes from the save file: only a material of the car counts.
  if (car && paint >= 0 && static_cast<size_t>(paint) < car->colors.size() && car->colors[static_cast<size_t>(paint)])
    menu.SelectedColor = car->colors[static_cast<size_t>(paint)]->color;
}

}  // namespace ot
