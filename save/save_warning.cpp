/*
 * Matches the message's visibility to the save store's failure state each frame, calling
 * setActive() only when the two differ.
 */
#include "save/save_warning.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/inspector.h"
#include "platform/store/save_store.h"

namespace ot {

void SaveWarning::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("message", message);
}

void SaveWarning::update() {
  const bool failing = engine().prefs().savingFails();
  // message must be set before the first update.
  if (message->activeSelf() != failing) message->setActive(failing);
}

}  // namespace ot
