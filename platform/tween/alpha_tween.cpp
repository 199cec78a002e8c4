#include "platform/tween/alpha_tween.h"

#include <algorithm>

#include "platform/engine/inspector.h"
#include "platform/engine/widget.h"

namespace ot {

void AlphaTween::inspect(Inspector& in) {
  Tween::inspect(in);
  in.field("from", from);
  in.field("to", to);
}

void AlphaTween::applyAt(float eased) {
  // An overshooting curve must not push opacity outside 0..1.
  if (Widget* widget = ownWidget()) widget->alpha = std::clamp(tweenValue(from, to, eased), 0.0f, 1.0f);
}

}  // namespace ot
