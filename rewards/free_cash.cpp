/*
 * Opens or closes the fold-out by playing its tweens forward or in reverse. FreeCashButton takes
 * the opposite of the shared check flag, plays the arrow and the offers in that direction and
 * stores the new state. start resets the flag without playing a tween.
 */
#include "rewards/free_cash.h"

#include "platform/engine/inspector.h"
#include "platform/engine/widget.h"
#include "platform/tween/alpha_tween.h"
#include "platform/tween/position_tween.h"
#include "platform/tween/rotation_tween.h"
#include "save/cross_scene_state.h"

namespace ot {

namespace {

// Plays forward to open, in reverse to close; a tween the scene left off is skipped.
template <class T>
void play(Widget* widget, bool open) {
  // A null widget is treated like a missing tween, so a scene may leave out an offer.
  T* tween = widget ? widget->gameObject().getComponent<T>() : nullptr;
  if (!tween) return;
  if (open)
    tween->playForward();
  else
    tween->playReverse();
}

void playOffer(Widget* offer, bool open) {
  play<AlphaTween>(offer, open);
  play<PositionTween>(offer, open);
}

}  // namespace

// Returned by reference, so assignments in start and FreeCashButton reach the cross-scene state.
bool& FreeCash::check() { return crossScene().singletons.freeCashCheck; }

void FreeCash::start() { check() = false; }

void FreeCash::FreeCashButton() {
  bool open = !check();
  play<RotationTween>(arrow, open);
  playOffer(freeGift, open);
  playOffer(staticAD, open);
  playOffer(videoAD, open);
  check() = open;
}

void FreeCash::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("arrow", arrow);
  in.field("freeGift", freeGift);
  in.field("staticAD", staticAD);
  in.field("videoAD", videoAD);
  in.handler("FreeCashButton", [this] { FreeCashButton(); });
}

}  // namespace ot
