/*
 * Interpolates between two angles and writes the result as the object's local z rotation,
 * unclamped, so an overshooting curve turns past the end angle.
 */
#include "platform/tween/rotation_tween.h"

#include "platform/engine/game_object.h"
#include "platform/engine/inspector.h"

namespace ot {

void RotationTween::inspect(Inspector& in) {
  Tween::inspect(in);
  in.field("from", from);
  in.field("to", to);
  in.value("angle", [this] { return InspectValue{static_cast<double>(transform().localEulerAngles().z)}; });
}

void RotationTween::applyAt(float eased) {
  // Read first so that x and y keep their current values.
  Vec3 euler = transform().localEulerAngles();
  euler.z = tweenValue(from, to, eased);
  transform().setLocalEulerAngles(euler);
}

}  // namespace ot
