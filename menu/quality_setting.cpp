#include "menu/quality_setting.h"

#include <iterator>

#include "menu/menu_script.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/image.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {
constexpr Color kSelected{1, 1, 0, 1};
constexpr Color kDimmed{0.3f, 0.3f, 0.3f, 0.8f};
}  // namespace

void QualitySetting::showSaved() { show(renderQuality::savedLevel(prefs())); }

void QualitySetting::choose(int level) {
  prefs().setInt(keys::kQuality, level);
  show(level);
}

void QualitySetting::show(int level) {
  for (size_t i = 0; i < std::size(kChoices); ++i)
    if (Image* image = menu().qualityImages[i]) image->color = kChoices[i] == level ? kSelected : kDimmed;
}

}  // namespace ot
