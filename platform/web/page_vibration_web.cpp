/*
 * Hands the duration unchanged to the page's script, which does the actual vibrating.
 */
#include "platform/web/page_vibration.h"

#include <emscripten/emscripten.h>

namespace ot {

namespace {

EM_JS(void, pageVibrate, (int milliseconds), { OvertakePage.vibrate(milliseconds); });

}  // namespace

void vibratePhone(int milliseconds) { pageVibrate(milliseconds); }

}  // namespace ot
