#pragma once
#include "platform/engine/component.h"

namespace ot {

class Camera;

// Pinch zoom of a menu camera: two fingers moving apart narrow the field of view, moving
// together widen it, always within 15..30 degrees.
class MainMenuCameraControl : public Component {
 public:
  static constexpr float kMinFieldOfView = 15;
  static constexpr float kMaxFieldOfView = 30;

  std::string_view className() const override { return "MainMenuCameraControl"; }
  void inspect(Inspector& in) override;
  void update() override;

  float perspectiveZoomSpeed = 0.1f;

 private:
  // How much closer the two fingers came this frame (negative: they moved apart).
  float fingersClosing() const;
  void zoomBy(float closing);
  Camera* camera() const;
};

}  // namespace ot
