/*
 * Runs the garage's customisation from panel to purchase. Selecting a category opens its panel and
 * sets its showroom flag; picking an item fits it at once if it is owned, or else records it as
 * pending and brings up the buy button. Buying pays for the pending item of the open panel, then
 * saves it as owned and as fitted. Items are numbered from 1 in handlers and ownership keys, but
 * the fitted item is saved as an index from 0.
 */
#include "menu/customisation_shop.h"

#include "customisation/saved_customisation.h"
#include "menu/garage_messages.h"
#include "menu/main_menu_car_script.h"
#include "menu/menu_script.h"
#include "menu/panel_moves.h"
#include "menu/purchases.h"
#include "menu/set_shown.h"
#include "menu/table_order.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"

namespace ot {

namespace {

constexpr std::string_view kBuyCarFirst = "To select or modify this car you have to buy it first.";

// Where one category lives in the menu: its panel, the item its buy button buys, and the
// showroom flag that turns the car and the camera to it.
struct CategorySlots {
  ItemCategory id;
  GameObject* MenuScript::*panel;
  int MenuScript::*pendingNumber;
  bool CrossSceneState::Menu::*showroomFlag;
};

using M = MenuScript;
using Flags = CrossSceneState::Menu;

// Pointers to members let the same code serve every category: a row names the fields, and the menu
// or the shared state is supplied at the point of use.
constexpr CategorySlots kSlots[] = {
    {ItemCategory::Spoiler, &M::spoilersSprite, &M::spoilerNumber, &Flags::spoiler},
    {ItemCategory::Neon, &M::neonsSprite, &M::neonNumber, &Flags::neon},
    {ItemCategory::Hood, &M::hoodsSprite, &M::hoodNumber, &Flags::hood},
    {ItemCategory::Paint, &M::colorsSprite, &M::colorNumber, &Flags::color},
    {ItemCategory::Rim, &M::rimsSprite, &M::rimNumber, &Flags::rim},
};

static_assert(rowsInIdOrder(kSlots, &CategorySlots::id), "a category is found at its own position");

// Indexes by the enum's value, so a new category needs its row at the matching position.
const CategorySlots& slotsOf(ItemCategory id) { return kSlots[static_cast<size_t>(id)]; }

bool isItem(int item) { return item >= 1 && item <= kItemsPerCategory; }

}  // namespace

void CustomisationShop::togglePanel() {
  if (!ownsCarOnShow()) {
    messages_.showError(kBuyCarFirst);
    return;
  }
  // A missing panel counts as closed and takes the opening move.
  GameObject* panel = menu().customizeSprite;
  movePanels(menu(), panel && panel->activeSelf() ? PanelMove::CloseCustomisation : PanelMove::OpenCustomisation);
}

void CustomisationShop::selectCategory(ItemCategory id) {
  const CustomisationCategory& category = customisationCategory(id);
  // Only categories with a message can be refused, so car 10 is turned away from spoilers and
  // hoods but still gets neon, paint and rims.
  if (!category.unavailableMessage.empty() && crossScene().menu.carcounter == kCarWithoutSpoilerAndHood) {
    messages_.showRefusal(category.unavailableMessage);
    return;
  }
  const ItemPrice* price = menu().prices.item(id);
  if (price && menu().customizePriceLabel) menu().customizePriceLabel->text = std::string(price->buyLabel);
  // Hidden on every change of panel, so the button does not carry over from an item picked in
  // another category; selectItem shows it again.
  setShown(menu().buyCustomizeButton, false);
  GameObject* panel = menu().*slotsOf(id).panel;
  // Selecting the open category again closes its panel. The showroom flags are not touched here,
  // so the car keeps its viewing angle.
  if (panel && panel->activeSelf()) {
    panel->setActive(false);
    return;
  }
  // One pass opens this panel, closes the others and leaves exactly one of the five flags set,
  // which is what MainMenuCarScript reads to turn the car.
  for (const CategorySlots& other : kSlots) {
    setShown(menu().*other.panel, other.id == id);
    crossScene().menu.*other.showroomFlag = other.id == id;
  }
}

void CustomisationShop::selectItem(ItemCategory id, int item) {
  // Keeps numbers outside 1..10 out of the save keys and out of the index item - 1 used below.
  if (!isItem(item)) return;
  const CustomisationCategory& category = customisationCategory(id);
  if (itemOwned(prefs(), category, item)) {
    // Picking an owned item is enough to fit it: item 3 is stored as index 2 for the car on show.
    prefs().setInt(keys::carKey(crossScene().menu.carcounter, category.fittedSuffix), item - 1);
    setShown(menu().buyCustomizeButton, false);
  } else {
    // Not saved yet: the number only waits for buyPendingItem, while the preview below shows the
    // item on the car.
    menu().*slotsOf(id).pendingNumber = item;
    setShown(menu().buyCustomizeButton, true);
  }
  previewItem(id, item);
}

void CustomisationShop::previewItem(ItemCategory id, int item) {
  MainMenuCarScript* car = menu().showroomCar();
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

// The categories are looked at in the table's order: spoilers, neon kits, hoods, paint, rims.
void CustomisationShop::buyPendingItem() {
  // The loop does not stop after a purchase; it relies on selectCategory keeping a single panel
  // open.
  for (const auto& category : customisationCategories()) {
    GameObject* panel = menu().*slotsOf(category.id).panel;
    if (!panel || !panel->activeSelf()) continue;
    int item = menu().*slotsOf(category.id).pendingNumber;
    // Nothing previewed yet in this panel: there is no item to buy.
    if (!isItem(item)) continue;
    // A category the price list leaves out is not for sale.
    const ItemPrice* price = menu().prices.item(category.id);
    // Payment comes after the other checks and before the writes, so a refused payment leaves
    // ownership and fitting as they were. The null test must stay first, as price is dereferenced
    // right after it.
    if (!price || !purchases_.pay(price->price)) continue;
    // Two records: ownership is keyed by item alone, the fitted index by car and category.
    prefs().setInt(keys::compose(category.ownershipPrefix, item), 1);
    prefs().setInt(keys::carKey(crossScene().menu.carcounter, category.fittedSuffix), item - 1);
    setShown(menu().buyCustomizeButton, false);
    if (category.id == ItemCategory::Paint) engine().log().info("setting color");
  }
}

void CustomisationShop::showSavedLook() {
  MainMenuCarScript* car = menu().showroomCar();
  if (!car) return;
  int n = crossScene().menu.carcounter;
  // A negative index means there is no saved paint to apply, and the body keeps the colour it has.
  int paint = customisation::savedIndex(prefs(), keys::carKey(n, keys::kPaintSuffix));
  if (paint >= 0) customisation::paintBody(*car, paint);
  // Hoods, spoilers and neon kits share this rule: with no saved index, their items are left as
  // they stand.
  auto showSaved = [&](const std::vector<GameObject*>& items, const std::string& suffix) {
    int saved = customisation::savedIndex(prefs(), keys::carKey(n, suffix));
    if (saved >= 0) customisation::showOnlyItem(items, saved);
  };
  showSaved(car->hoods, keys::kHoodSuffix);
  showSaved(car->spoilers, keys::kSpoilerSuffix);
  showSaved(car->neons, keys::kNeonSuffix);
  int rim = customisation::savedIndex(prefs(), keys::carKey(n, keys::kRimSuffix));
  // Rims differ from the other parts: without a saved choice the car gets index 0, which is the
  // free rim 1.
  customisation::showOnlyRim(*car, rim >= 0 ? rim : 0);
}

}  // namespace ot
