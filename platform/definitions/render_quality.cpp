/*
 * Reads the saved sharpness level and turns a level into a limit on screen pixels per CSS pixel.
 */
#include "platform/definitions/render_quality.h"

#include <limits>

#include "platform/definitions/save_keys.h"
#include "platform/store/save_store.h"

namespace ot::renderQuality {

int savedLevel(const SaveStore& prefs) {
  if (!prefs.hasKey(keys::kQuality)) return kDefault;
  int level = prefs.getInt(keys::kQuality);
  return level == kLow || level == kMedium || level == kHigh ? level : kDefault;
}

double pixelRatioCap(int level) {
  switch (level) {
    case kLow: return 1;
    case kHigh: return std::numeric_limits<double>::infinity();
    // Medium lands here, and so does any number that is no level.
    default: return 2;
  }
}

}  // namespace ot::renderQuality
