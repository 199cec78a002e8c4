/*
 * Reaches the engine and the save store through the menu on each call, so a part keeps no copy of
 * either.
 */
#include "menu/menu_part.h"

#include "menu/menu_script.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"

namespace ot {

Engine& MenuPart::engine() const { return menu_.engine(); }

SaveStore& MenuPart::prefs() const { return engine().prefs(); }

// Follows carcounter, the car being looked at, not selectedCar, the one chosen to race.
bool MenuPart::ownsCarOnShow() const { return prefs().getInt(keys::carOwned(crossScene().menu.carcounter)) == 1; }

}  // namespace ot
