/*
 * Turns the saved choice into a drawing rate that is always above zero.
 */
#include "platform/definitions/frame_rates.h"

#include "platform/definitions/save_keys.h"
#include "platform/store/save_store.h"

namespace ot::frameRates {

int renderRate(const SaveStore& prefs, int gameTarget, int displayRefresh) {
  int fallback = gameTarget > 0 ? gameTarget : kFallback;
  switch (prefs.getInt(keys::kFrameRate)) {
    case kBatterySaver: return kBatterySaver;
    case kSmooth: return kSmooth;
    // The saved value is only a marker, so the real rate is put in its place; with refresh 0 and
    // game target -1 the result is 60.
    case kDisplayRefresh: return displayRefresh > 0 ? displayRefresh : fallback;
    default: return fallback;
  }
}

}  // namespace ot::frameRates
