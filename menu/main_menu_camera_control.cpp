/*
 * Turns a pinch, or the desktop's wheel, into a change of the camera's field of view. Each update
 * reduces its input to how far the fingers closed, and zoomBy scales and clamps that.
 */
#include "menu/main_menu_camera_control.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"

namespace ot {

void MainMenuCameraControl::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("perspectiveZoomSpeed", perspectiveZoomSpeed);
  in.value("camera", [this] { return InspectValue{static_cast<Component*>(camera())}; });
}

Camera* MainMenuCameraControl::camera() const { return getComponent<Camera>(); }

// Needs two touches, which update checks. Earlier positions are rebuilt from the deltas: fingers
// 200 apart before and 180 now give 20, which widens the view by 2 degrees at the default speed.
float MainMenuCameraControl::fingersClosing() const {
  const Touch& a = engine().input().touches[0];
  const Touch& b = engine().input().touches[1];
  const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).length();
  const float now = (a.position - b.position).length();
  return before - now;
}

void MainMenuCameraControl::zoomBy(float closing) {
  Camera* cam = camera();
  if (!cam) return;
  cam->fieldOfView = std::clamp(cam->fieldOfView + closing * perspectiveZoomSpeed, kMinFieldOfView, kMaxFieldOfView);
}

void MainMenuCameraControl::update() {
  const Input& input = engine().input();
  // A two-finger touch takes precedence; the wheel is not read in that frame.
  if (input.touches.size() == 2) {
    zoomBy(fingersClosing());
    return;
  }
  // The desktop's Ctrl+wheel reports the change of finger distance directly.
  if (input.wheelPinch != 0) zoomBy(-input.wheelPinch);
}

}  // namespace ot
