/*
 * Puts a new parent object at the pivot and swings the camera by rotating that parent. update()
 * runs the touch path and then the pointer path, and both measure drags against the shared
 * oldInputPosition. When one finger is reported by both, the touch path uses up the movement and
 * the pointer path finds a delta of 0 at the same position.
 */
#include "race/camera_selection.h"

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"

namespace ot {

void cameraSelection::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("tumbleSensitivity", tumbleSensitivity);
  in.field("pivotPoint", pivotPoint);
  in.field("naturalMotion", naturalMotion);
  in.field("camParent", camParent);
  in.value("oldInputPosition", [this] {
    return InspectValue{std::vector<double>{oldInputPosition.x, oldInputPosition.y}};
  });
}

void cameraSelection::start() {
  GameObject* formerParent = gameObject().parent();
  camParent = gameObject().scene().createObject("camParent", formerParent);
  // Placed before the camera is attached, so the parent's later rotations turn about the pivot.
  if (pivotPoint) camParent->transform().setPosition(pivotPoint->transform().position());
  gameObject().setParent(camParent, true);
}

void cameraSelection::update() {
  followTouches();
  followPointer();
}

void cameraSelection::followTouches() {
  const Input& input = engine().input();
  if (input.touches.empty()) {
    // With no touch and no held pointer both paths drift in the same frame; this share is tiny
    // beside the pointer path's 1 unit per second.
    drift(0.00001f);
    return;
  }
  for (const Touch& touch : input.touches) {
    if (touch.fingerId != 0) continue;
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) turnTowards(touch.position.x);
    // Stored in the other phases too, so a touch that has just begun sets the starting point
    // without turning the camera.
    oldInputPosition = touch.position;
  }
}

void cameraSelection::followPointer() {
  const Input& input = engine().input();
  // Without this, a new press would turn the camera by the distance from where the last drag
  // ended.
  if (input.pointerPressed) oldInputPosition = input.pointerPosition;
  if (input.pointerHeld) {
    turnTowards(input.pointerPosition.x);
    oldInputPosition = input.pointerPosition;
  } else {
    drift(1);
  }
  if (input.pointerReleased) oldInputPosition = input.pointerPosition;
}

void cameraSelection::turnTowards(float x) {
  float delta = x - oldInputPosition.x;
  if (delta == 0 || !camParent) return;
  // A drag of 40 pixels to the right at 0.05 gives 2 degrees, or -2 without naturalMotion.
  float degrees = delta * tumbleSensitivity * (naturalMotion ? 1.0f : -1.0f);
  camParent->transform().rotateLocal({0, degrees, 0});
}

void cameraSelection::drift(float unitsPerSecond) {
  if (pivotPoint) transform().lookAt(pivotPoint->transform().position());
  transform().translate({static_cast<float>(engine().time().deltaTime()) * unitsPerSecond, 0, 0});
}

}  // namespace ot
