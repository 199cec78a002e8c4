/*
 * Keeps the garage's price texts and bought images in step with the saved levels of the car on
 * show. Each frame it reads one level per category and switches that category's slots. The same
 * slot lookup also gives the inspector its fields, so both use one mapping from category and level
 * to member.
 */
#include "menu/upgrades_display.h"

#include <string>

#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"

namespace ot {

namespace {

const char* slotPrefix(UpgradeCategory category) {
  switch (category) {
    case UpgradeCategory::Engine: return "engine";
    case UpgradeCategory::Suspension: return "suspension";
    case UpgradeCategory::Brakes: break;
  }
  return "brakes";
}

}  // namespace

// Returns the addresses of the pointer fields, not the pointers in them, so a caller can assign a
// field as well as read it. They are valid only while this component lives.
UpgradesDisplay::Slots UpgradesDisplay::slots(UpgradeCategory category) {
  switch (category) {
    case UpgradeCategory::Engine:
      return {{&engineLV2PL, &engineLV3PL, &engineLV4PL, &engineLV5PL},
              {&engineLV2SP, &engineLV3SP, &engineLV4SP, &engineLV5SP}};
    case UpgradeCategory::Suspension:
      return {{&suspensionLV2PL, &suspensionLV3PL, &suspensionLV4PL, &suspensionLV5PL},
              {&suspensionLV2SP, &suspensionLV3SP, &suspensionLV4SP, &suspensionLV5SP}};
    case UpgradeCategory::Brakes: break;
  }
  return {{&brakesLV2PL, &brakesLV3PL, &brakesLV4PL, &brakesLV5PL},
          {&brakesLV2SP, &brakesLV3SP, &brakesLV4SP, &brakesLV5SP}};
}

void UpgradesDisplay::inspect(Inspector& in) {
  Component::inspect(in);
  for (const auto& category : upgradeCategories()) {
    Slots s = slots(category.id);
    for (int i = 0; i < kSlotCount; ++i) {
      // Builds the member's own name: for Engine and i = 0 this gives "engineLV2", then
      // "engineLV2PL" and "engineLV2SP".
      std::string name = slotPrefix(category.id) + std::string("LV") + std::to_string(i + kFirstSlotLevel);
      in.field(name + "PL", *s.toBuy[i]);
      in.field(name + "SP", *s.bought[i]);
    }
  }
}

void UpgradesDisplay::update() {
  int car = crossScene().menu.carcounter;
  for (const auto& category : upgradeCategories())
    showLevel(category.id, engine().prefs().getInt(keys::carKey(car, category.levelSuffix)));
}

void UpgradesDisplay::showLevel(UpgradeCategory category, int level) {
  // A level outside 1 to 5, such as 0, leaves the slots as they were.
  if (level < 1 || level > kTopUpgradeLevel) return;
  Slots s = slots(category);
  for (int i = 0; i < kSlotCount; ++i) {
    // At level 3 the slots for 2 and 3 show their images, and those for 4 and 5 keep their price
    // texts. At level 1 all four show prices.
    bool bought = i + kFirstSlotLevel <= level;
    if (Image* image = *s.bought[i]) image->setEnabled(bought);
    if (Text* text = *s.toBuy[i]) text->setEnabled(!bought);
  }
}

}  // namespace ot
