/*
 * Asks each frame whether the car's mirrors are active, switches the on-screen frame and the
 * camera together to match, and while they are shown places the camera on the car, facing back.
 */
#include "race/rear_view_mirror.h"

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/raw_image.h"
#include "platform/racing/race_director.h"

namespace ot {

void RearViewMirror::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("image", image);
  in.field("camera", camera);
  in.value("shown", [this] { return InspectValue{shown()}; });
}

bool RearViewMirror::shown() const {
  GameObject* car = director ? director->playerCar() : nullptr;
  if (!car) return false;
  // A cached object that is gone, or whose parent is not the current car, is looked up again.
  if (!mirrors_.get() || mirrors_->parent() != car) mirrors_.reset(car->findChild("Mirrors"));
  const GameObject* mirrors = mirrors_.get();
  return mirrors && mirrors->activeInHierarchy();
}

void RearViewMirror::lateUpdate() {
  if (!camera || !frame || !image) return;
  const bool show = shown();
  frame->setActive(show);
  camera->setEnabled(show);
  if (!show) return;
  image->texture = camera->targetTexture;
  // No null check is needed: shown() is true only when there is a player car.
  const Transform& car = director->playerCar()->transform();
  camera->transform().setPosition(car.position() + car.rotation().rotate(eye));
  // Multiplying on the right applies the half turn and slight tilt in the car's own frame, so the
  // view follows its steering.
  camera->transform().setRotation(car.rotation() * Quat::fromEuler({4, 180, 0}));
}

}  // namespace ot
