/*
 * Charges the garage's purchases and records a bought car in the save. buyCarOnShow pays first and
 * marks the car as owned only if pay returns true, so a refusal changes neither the balance nor
 * the ownership.
 */
#include "menu/purchases.h"

#include "menu/garage_messages.h"
#include "menu/menu_script.h"
#include "menu/refusal_messages.h"
#include "platform/definitions/save_keys.h"
#include "platform/store/save_store.h"
#include "save/cash.h"
#include "save/cross_scene_state.h"

namespace ot {

bool Purchases::pay(int price) {
  // A balance equal to the price is enough: 500 pays for 500.
  if (prefs().getInt(keys::kCurrency) < price) {
    messages_.showRefusal(kNotEnoughCash);
    return false;
  }
  creditCash(prefs(), -price);
  // Progress bought in the garage is kept in a snapshot too, not only a race's results.
  prefs().requestSnapshotAfterPurchase();
  return true;
}

void Purchases::buyCarOnShow() {
  int car = crossScene().menu.carcounter;
  const catalogue::CatalogueCar* entry = menu().carCatalogue.find(car);
  // Car 0 is not for sale, and a number outside the catalogue has no entry to take a price from.
  if (car == 0 || !entry) return;
  if (!pay(entry->price)) return;
  prefs().setInt(keys::carOwned(car), 1);
  countCarBought();
}

void Purchases::countCarBought() {
  if (!prefs().hasKey(keys::kFirstCarBought)) {
    prefs().setInt(keys::kFirstCarBought, 1);
    prefs().setInt(keys::kFirstFiveBought, 1);
    return;
  }
  int bought = prefs().getInt(keys::kFirstFiveBought) + 1;
  prefs().setInt(keys::kFirstFiveBought, bought);
  // The first car sets the count to 1, so the fifth brings it to 5 and adds this marker, unless
  // the key already exists.
  if (bought == 5 && !prefs().hasKey(keys::kFirstFiveClaimed)) prefs().setInt(keys::kFirstFiveClaimed, 1);
}

}  // namespace ot
