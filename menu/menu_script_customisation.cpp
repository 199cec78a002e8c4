/*
 * Runs the garage's customisation, from opening a category to buying and fitting an item. Picking
 * an item previews it on the showroom car; an owned one is fitted at once, any other waits as the
 * pending number until the buy button is pressed. Ownership is stored per item and so holds for
 * every car, while the fitted item is stored per car. Items count from 1 in the buttons, pending
 * numbers and ownership keys, but from 0 in the fitted keys and the car's own lists.
 */
#include "customisation/saved_customisation.h"
#include "menu/main_menu_car_script.h"
#include "menu/menu_script.h"
#include "menu/refusal_messages.h"
#include "menu/set_shown.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {

constexpr std::string_view kBuyCarFirst = "To select or modify this car you have to buy it first.";

}  // namespace

GameObject* MenuScript::categoryPanel(ItemCategory category) const {
  switch (category) {
    case ItemCategory::Spoiler: return spoilersSprite;
    case ItemCategory::Neon: return neonsSprite;
    case ItemCategory::Hood: return hoodsSprite;
    case ItemCategory::Paint: return colorsSprite;
    // Rim shares the return after the switch, which gives every path a value. A category added
    // without a case of its own would get the rims panel too.
    case ItemCategory::Rim: break;
  }
  return rimsSprite;
}

// Returns a reference, so selectItem can store the number that CustomizeBuyButton later reads. It
// counts from 1, and 0 means nothing has been picked yet.
int& MenuScript::pendingNumber(ItemCategory category) {
  switch (category) {
    case ItemCategory::Spoiler: return spoilerNumber;
    case ItemCategory::Neon: return neonNumber;
    case ItemCategory::Hood: return hoodNumber;
    case ItemCategory::Paint: return colorNumber;
    case ItemCategory::Rim: break;
  }
  return rimNumber;
}

// Gives write access to the cross-scene state, not to a member, which is why a const method can
// return it.
bool& MenuScript::showroomFlag(ItemCategory category) const {
  auto& menu = crossScene().menu;
  switch (category) {
    case ItemCategory::Spoiler: return menu.spoiler;
    case ItemCategory::Neon: return menu.neon;
    case ItemCategory::Hood: return menu.hood;
    case ItemCategory::Paint: return menu.color;
    case ItemCategory::Rim: break;
  }
  return menu.rim;
}

void MenuScript::CustomizeCarButton() {
  if (!ownsCarOnShow()) {
    if (errorMessage) errorMessage->text = std::string(kBuyCarFirst);
    showErrorMessage();
    return;
  }
  // A second press closes everything below the customisation panel as well, including an open
  // category and the buy button.
  if (customizeSprite && customizeSprite->activeSelf()) {
    for (GameObject* panel : {customizeSprite, upgradesSprite, engineUpgradeSprite, suspensionUpgradeSprite,
                              brakesUpgradeSprite, buyCustomizeButton})
      setShown(panel, false);
    hideCategoryPanels();
    return;
  }
  setShown(customizeSprite, true);
  for (GameObject* panel :
       {upgradesSprite, colorsSprite, engineUpgradeSprite, suspensionUpgradeSprite, brakesUpgradeSprite})
    setShown(panel, false);
}

void MenuScript::hideCategoryPanels() {
  for (const auto& category : customisationCategories()) setShown(categoryPanel(category.id), false);
}

void MenuScript::SelectColors() { selectCategory(ItemCategory::Paint); }
void MenuScript::SelectRims() { selectCategory(ItemCategory::Rim); }
void MenuScript::SelectSpoliers() { selectCategory(ItemCategory::Spoiler); }
void MenuScript::SelectHoods() { selectCategory(ItemCategory::Hood); }
void MenuScript::SelectNeons() { selectCategory(ItemCategory::Neon); }

void MenuScript::selectCategory(ItemCategory id) {
  const CustomisationCategory& category = customisationCategory(id);
  // A filled-in message marks a category that one particular car cannot take. Categories with an
  // empty message pass for every car.
  if (!category.unavailableMessage.empty() && crossScene().menu.carcounter == kCarWithoutSpoilerAndHood) {
    showColorMessage(category.unavailableMessage);
    return;
  }
  if (customizePriceLabel) customizePriceLabel->text = std::string(category.priceLabel);
  // The buy button refers to an item picked earlier, so it stays hidden until one is picked in
  // this category.
  setShown(buyCustomizeButton, false);
  GameObject* panel = categoryPanel(id);
  // Pressing the category that is already open closes it.
  if (panel && panel->activeSelf()) {
    panel->setActive(false);
    return;
  }
  // One pass sets both panel and flag for each category, so opening one closes the rest and leaves
  // a single flag true.
  for (const auto& other : customisationCategories()) {
    setShown(categoryPanel(other.id), other.id == id);
    showroomFlag(other.id) = other.id == id;
  }
}

void MenuScript::selectItem(ItemCategory id, int item) {
  // Checked before anything is stored, since the number goes on to form a save key and, less one,
  // a list index.
  if (item < 1 || item > kItemsPerCategory) return;
  const CustomisationCategory& category = customisationCategory(id);
  if (itemOwned(prefs(), category, item)) {
    // Picking owned item 3 stores 2, the index that CarGarageVisuals later hands to the car's
    // list.
    prefs().setInt(keys::carKey(crossScene().menu.carcounter, category.fittedSuffix), item - 1);
    setShown(buyCustomizeButton, false);
  } else {
    pendingNumber(id) = item;
    setShown(buyCustomizeButton, true);
  }
  previewItem(id, item);
}

void MenuScript::previewItem(ItemCategory id, int item) {
  MainMenuCarScript* car = showroomCar();
  // Without a car object only the preview is lost: selectItem has already recorded the choice.
  if (!car) return;
  int index = item - 1;
  switch (id) {
    case ItemCategory::Spoiler: customisation::showOnlyItem(car->spoilers, index); break;
    case ItemCategory::Hood: customisation::showOnlyItem(car->hoods, index); break;
    case ItemCategory::Neon: customisation::showOnlyItem(car->neons, index); break;
    case ItemCategory::Rim: customisation::showOnlyRim(*car, index); break;
    case ItemCategory::Paint: customisation::paintBody(*car, index); break;
  }
}

void MenuScript::CustomizeBuyButton() {
  for (const auto& category : customisationCategories()) {
    GameObject* panel = categoryPanel(category.id);
    // The open panel decides what is bought, so numbers still pending in closed panels cost
    // nothing.
    if (!panel || !panel->activeSelf()) continue;
    int item = pendingNumber(category.id);
    // Nothing previewed yet in this panel: there is no item to buy.
    if (item < 1 || item > kItemsPerCategory) continue;
    if (prefs().getInt(keys::kCurrency) < category.price) {
      showColorMessage(kNotEnoughCash);
      continue;
    }
    // Buying item 4 for 300 with 1000 in cash leaves 700, marks item 4 as owned and stores 3 as
    // the fitted index of the car on show.
    addCash(-category.price);
    prefs().setInt(keys::compose(category.ownershipPrefix, item), 1);
    prefs().setInt(keys::carKey(crossScene().menu.carcounter, category.fittedSuffix), item - 1);
    setShown(buyCustomizeButton, false);
    if (category.id == ItemCategory::Paint) engine().log().info("setting color");
  }
}

void MenuScript::GarageButton() {
  setShown(mainPanel, false);
  setShown(gameModeSelection, false);
  setShown(carsSelectionPanel, true);
  setShown(maincamera, false);
  setShown(carSelectionCamera, true);
  // Only the car on show is switched on here; hiding the others is the work of showOnlyCarOnShow.
  if (MainMenuCarScript* car = showroomCar()) car->gameObject().setActive(true);
  setFillBars();
}

void MenuScript::CarGarageVisuals() {
  // Opening the garage comes first, so the car is active before its saved look is put on.
  GarageButton();
  MainMenuCarScript* car = showroomCar();
  if (!car) return;
  int n = crossScene().menu.carcounter;
  int paint = customisation::savedIndex(prefs(), keys::carKey(n, keys::kPaintSuffix));
  if (paint >= 0) customisation::paintBody(*car, paint);
  // A negative index means there is no saved item to show, and that part of the car is left as it
  // is.
  auto showSaved = [&](const std::vector<GameObject*>& items, const std::string& suffix) {
    int saved = customisation::savedIndex(prefs(), keys::carKey(n, suffix));
    if (saved >= 0) customisation::showOnlyItem(items, saved);
  };
  showSaved(car->hoods, keys::kHoodSuffix);
  showSaved(car->spoilers, keys::kSpoilerSuffix);
  showSaved(car->neons, keys::kNeonSuffix);
  int rim = customisation::savedIndex(prefs(), keys::carKey(n, keys::kRimSuffix));
  // Rims differ from the other categories: with none saved, the first one, index 0, is shown.
  customisation::showOnlyRim(*car, rim >= 0 ? rim : 0);
}

}  // namespace ot
