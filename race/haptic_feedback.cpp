/*
 * Watches the player's near-miss count and crash flag from frame to frame and buzzes when either
 * goes up, unless the player has switched vibration off.
 */
#include "race/haptic_feedback.h"

#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"
#include "platform/store/save_store.h"

namespace ot {

void HapticFeedback::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("pulses", pulses);
}

void HapticFeedback::buzz(int milliseconds) {
  if (engine().prefs().getInt(keys::kHapticsOff) == 1) return;
  // Counts only the buzzes asked for, not those the setting suppressed.
  ++pulses;
  engine().application().vibrate(milliseconds);
}

void HapticFeedback::update() {
  GameObject* car = director ? director->playerCar() : nullptr;
  const auto* tracker = car ? car->getComponent<PlayerTracker>() : nullptr;
  if (!tracker) return;
  if (tracker->nearMisses > seenNearMisses_) buzz(kNearMissMilliseconds);
  // Follows the count even without a buzz; several near misses in one frame give a single one.
  seenNearMisses_ = tracker->nearMisses;
  if (tracker->crashed && !seenCrash_) buzz(kCrashMilliseconds);
  seenCrash_ = tracker->crashed;
}

}  // namespace ot
