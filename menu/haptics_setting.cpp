/*
 * Stores the vibration choice as an "off" flag: Toggle flips it, on reads it back, and show puts
 * the result in the caption.
 */
#include "menu/haptics_setting.h"

#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"

namespace ot {

void HapticsSetting::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("caption", caption);
  in.value("on", [this] { return InspectValue{on()}; });
  in.handler("Toggle", [this] { Toggle(); });
}

void HapticsSetting::start() { show(); }

// Anything but 1 means on, so a save without the key leaves vibration on.
bool HapticsSetting::on() const { return engine().prefs().getInt(keys::kHapticsOff) != 1; }

void HapticsSetting::Toggle() {
  engine().prefs().setInt(keys::kHapticsOff, on() ? 1 : 0);
  show();
}

void HapticsSetting::show() {
  if (caption) caption->text = on() ? "VIBRATION ON" : "VIBRATION OFF";
}

}  // namespace ot
