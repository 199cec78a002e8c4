#include "platform/web/page_save.h"

#include <emscripten/emscripten.h>

namespace ot {

namespace {

EM_JS(void, pageCopySave, (PageSave * save), { OvertakePage.copySave(save); });

}  // namespace

PageSave::PageSave() : watch_({savePath(), savePath() + "-wal", savePath() + "-journal", std::string(kFolder)}) {}

void PageSave::copyIfChanged() {
  if (!watch_.due()) return;
  watch_.started();
  pageCopySave(this);
}

// A change made while a copy ran goes with the next one at once: the page may be in the
// background, with no more frames to come.
void PageSave::copied(bool ok) {
  watch_.finished(ok);
  if (ok) copyIfChanged();
}

}  // namespace ot

extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_save_copied(ot::PageSave* save, int ok) { save->copied(ok != 0); }
