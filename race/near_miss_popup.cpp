/*
 * Polls the player's car every frame, compares its near-miss count with the last one seen, and
 * raises the label when the count has grown. A negative timer means nothing is showing, so update
 * stops early until show sets it to zero.
 */
#include "race/near_miss_popup.h"

#include <algorithm>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/racing/kit_settings.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"

namespace ot {

void NearMissPopup::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("label", label);
}

void NearMissPopup::start() {
  if (label) label->gameObject().setActive(false);
}

void NearMissPopup::show() {
  label->text = "+NEAR MISS  $ " + std::to_string(KitSettings::of(engine()).nearMissMoney);
  label->gameObject().setActive(true);
  // A near miss during the fade starts the timer over, so the label returns to full opacity.
  shownFor_ = 0;
}

void NearMissPopup::update() {
  GameObject* car = director ? director->playerCar() : nullptr;
  const auto* tracker = car ? car->getComponent<PlayerTracker>() : nullptr;
  if (!label || !tracker) return;
  if (tracker->nearMisses > seenNearMisses_) show();
  // Stored on a drop too, so a tracker counting afresh from zero still triggers.
  seenNearMisses_ = tracker->nearMisses;
  if (shownFor_ < 0) return;
  shownFor_ += static_cast<float>(engine().time().unscaledDeltaTime());
  // It fades over its last third.
  const float left = 1 - shownFor_ / kShownSeconds;
  // At 0.9 of the 1.2 seconds, left is 0.25 and alpha 0.75; before 0.8 seconds the cap holds it at
  // 1.
  label->color.a = std::min(1.0f, left * 3);
  if (left <= 0) {
    label->gameObject().setActive(false);
    shownFor_ = -1;
  }
}

}  // namespace ot
