#pragma once
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/racing/camera_hand_over.h"

namespace ot {

class Camera;

// The race camera from the chase camera's hand-over on: view 0 repeats the chase camera's
// placement, view 1 follows behind the car, view 2 sits on the hood.
class SmoothCamera : public Component, public CameraHandOverTarget {
 public:
  static constexpr int kViewCount = 3;

  std::string_view className() const override { return "SmoothCamera"; }
  void inspect(Inspector& in) override;
  void start() override;
  void lateUpdate() override;

  void takeOver(const CameraPlacement& placement) override;
  void changeView() override { ChangeCamera(); }

  void ChangeCamera();
  void ShowWindowLayer();
  void HideWindowLayer();

  // SmoothCamera.target: the spawned player car, set by the racing kit.
  static Transform* target();

  float topDistance = 6;
  float topHeight = 0.5f;
  float topWidth = -1.2f;
  int CurrentCamera = 1;
  Quat rot;
  Handle<GameObject> Hudcam;  // the hood view point
  Handle<GameObject> Mirrors;

 private:
  void setMirrors(bool shown);
};

}  // namespace ot
