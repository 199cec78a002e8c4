/*
 * Moves progress towards 1 or 0 by the frame's share of the duration, then shows it through the
 * subclass's applyAt().
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/widget.h"

namespace ot {

void Tween::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("duration", duration);
  in.value("progress", [this] { return InspectValue{static_cast<double>(progress_)}; });
  in.value("playing", [this] { return InspectValue{playing()}; });
  in.value("forward", [this] { return InspectValue{forward()}; });
  in.handler("PlayForward", [this] { playForward(); });
  in.handler("PlayReverse", [this] { playReverse(); });
}

void Tween::update() {
  if (!playing_) return;
  // A duration of zero or less finishes in one step; with 0.35 s, a frame of 0.07 s moves progress
  // by 0.2.
  float step = duration > 0 ? static_cast<float>(engine().time().unscaledDeltaTime()) / duration : 1.0f;
  float target = forward_ ? 1.0f : 0.0f;
  progress_ = forward_ ? std::min(progress_ + step, target) : std::max(progress_ - step, target);
  show();
  // The exact comparison works because min and max return the target itself once a step reaches or
  // passes it.
  if (progress_ == target) playing_ = false;
}

// Leaves direction and playing state alone, so a running tween carries on from the new point.
void Tween::setProgress(float progress) {
  progress_ = std::clamp(progress, 0.0f, 1.0f);
  show();
}

Widget* Tween::ownWidget() const { return gameObject().getComponent<Widget>(); }

}  // namespace ot
