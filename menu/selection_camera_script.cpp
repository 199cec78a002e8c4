/*
 * Moves the garage camera on each fixed step, towards the point picked by the shared menu flags or
 * straight back to the position that start() recorded.
 */
#include "menu/selection_camera_script.h"

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"

namespace ot {

void SelectionCameraScript::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("spoilerPosition", spoilerPosition);
  in.field("SmallPos", SmallPos);
  in.field("TruckSpoiler", TruckSpoiler);
  in.field("neonPosition", neonPosition);
  in.field("rimPosition", rimPosition);
  in.field("InitialPosition", InitialPosition);
}

void SelectionCameraScript::start() { InitialPosition = transform().position(); }

// The flags are tested in a fixed order, so with several set the spoiler wins over the hood, then
// neon, then rim. The truck has a point of its own only for the spoiler.
GameObject* SelectionCameraScript::closeUpPoint(const CrossSceneState::Menu& flags) const {
  if (flags.spoiler) {
    if (flags.carcounter == kSmallCar) return SmallPos;
    return flags.carcounter == kTruck ? TruckSpoiler : spoilerPosition;
  }
  if (flags.hood) return flags.carcounter == kSmallCar ? SmallPos : spoilerPosition;
  if (flags.neon) return neonPosition;
  if (flags.rim) return rimPosition;
  return nullptr;
}

void SelectionCameraScript::fixedUpdate() {
  GameObject* point = closeUpPoint(crossScene().menu);
  if (!point) {
    transform().setPosition(InitialPosition);
    return;
  }
  const float step = static_cast<float>(engine().time().deltaTime());
  // A step of 0.02 s covers 4% of the way still left, so the camera slows as it nears the point.
  transform().setPosition(lerp(transform().position(), point->transform().position(), kGlideRate * step));
}

}  // namespace ot
