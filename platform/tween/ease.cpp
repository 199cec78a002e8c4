/*
 * Maps clamped progress to an eased fraction with one polynomial per curve.
 */
#include "platform/tween/ease.h"

#include <algorithm>

namespace ot {

namespace {

constexpr float kBackOvershoot = 1.70158f;

}  // namespace

float applyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutBack: {
      // u runs from -1 to 0: at t = 0.5 the result is 1 - 0.338 + 0.425, about 1.088.
      float u = t - 1;
      return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
    }
  }
  return t;
}

}  // namespace ot
