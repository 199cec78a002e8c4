/*
 * Stores the chosen quality level and marks its button; showSaved marks the saved level without
 * writing, and both go through show.
 */
#include "menu/quality_setting.h"

#include "menu/chosen_marks.h"
#include "menu/menu_script.h"
#include "platform/definitions/save_keys.h"
#include "platform/store/save_store.h"

namespace ot {

void QualitySetting::showSaved() { show(renderQuality::savedLevel(prefs())); }

void QualitySetting::choose(int level) {
  prefs().setInt(keys::kQuality, level);
  show(level);
}

void QualitySetting::show(int level) { showChosen(menu().qualityImages, kChoices, level); }

}  // namespace ot
