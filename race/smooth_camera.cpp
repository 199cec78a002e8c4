/*
 * Places the race camera after the frame's updates, relative to the car that target finds in the
 * cross-scene state. takeOver stores the chase camera's placement and enables the Camera; from
 * then on lateUpdate positions the view that CurrentCamera names, and ChangeCamera steps to the
 * next. Views 0 and 1 keep whatever rotation was last set, while view 2 copies the hood mount's
 * each frame.
 */
#include "race/smooth_camera.h"

#include "platform/engine/camera.h"
#include "platform/engine/inspector.h"
#include "platform/engine/scene.h"
#include "save/cross_scene_state.h"

namespace ot {

void SmoothCamera::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("topDistance", topDistance);
  in.field("topHeight", topHeight);
  in.field("topWidth", topWidth);
  in.field("CurrentCamera", CurrentCamera);
  in.value("rot", [this] {
    Vec3 e = rot.toEuler();
    return InspectValue{std::vector<double>{e.x, e.y, e.z}};
  });
  in.field("Hudcam", Hudcam);
  in.field("Mirrors", Mirrors);
  in.handler("ChangeCamera", [this] { ChangeCamera(); });
  in.handler("ShowWindowLayer", [this] { ShowWindowLayer(); });
  in.handler("HideWindowLayer", [this] { HideWindowLayer(); });
}

Transform* SmoothCamera::target() {
  GameObject* car = crossScene().singletons.smoothCameraTarget.get();
  return car ? &car->transform() : nullptr;
}

void SmoothCamera::start() { transform().setEulerAngles({13, 0, 0}); }

void SmoothCamera::lateUpdate() {
  Transform* car = target();
  if (!car) return;
  Vec3 carPosition = car->position();
  switch (CurrentCamera) {
    case 0:
      // Only z follows the car. With the default offsets, a car at z 100 puts the camera at x
      // -1.2, y 0.5, z 94.
      transform().setPosition({topWidth, topHeight, carPosition.z - topDistance});
      ShowWindowLayer();
      break;
    case 1:
      transform().setPosition({carPosition.x, 2.5f, carPosition.z - 5.8f});
      ShowWindowLayer();
      break;
    case 2:
      // Without a hood mount the camera stays where the previous view left it, though the window
      // layer is still hidden.
      if (GameObject* hood = Hudcam.get()) {
        transform().setPosition(hood->transform().position());
        transform().setRotation(hood->transform().rotation());
      }
      HideWindowLayer();
      break;
    default: break;
  }
}

void SmoothCamera::takeOver(const CameraPlacement& placement) {
  topHeight = placement.height;
  topWidth = placement.width;
  topDistance = placement.distance;
  rot = placement.rotation;
  transform().setRotation(placement.rotation);
  Hudcam.reset(placement.hoodMount ? &placement.hoodMount->gameObject() : nullptr);
  Mirrors.reset(placement.mirrors);
  if (auto* camera = getComponent<Camera>()) {
    camera->fieldOfView = placement.fieldOfView;
    camera->setEnabled(true);
  }
}

void SmoothCamera::ChangeCamera() {
  int next = CurrentCamera + 1;
  CurrentCamera = next >= kViewCount ? 0 : next;
  if (CurrentCamera == 2) {
    // Lasts until the next lateUpdate copies the hood mount's rotation; it stays only if there is
    // no mount or no car.
    transform().setEulerAngles({-9, 0, 0});
    setMirrors(true);
  } else {
    // View 2 has overwritten the rotation and lateUpdate does not set it for the other views, so
    // the handed-over one is restored here.
    transform().setRotation(rot);
    setMirrors(false);
  }
}

void SmoothCamera::setMirrors(bool shown) {
  if (GameObject* mirrors = Mirrors.get()) mirrors->setActive(shown);
}

void SmoothCamera::ShowWindowLayer() {
  if (auto* camera = getComponent<Camera>()) camera->showLayer(layerNamed("WindowCamera"));
}

void SmoothCamera::HideWindowLayer() {
  if (auto* camera = getComponent<Camera>()) camera->hideLayer(layerNamed("WindowCamera"));
}

}  // namespace ot
