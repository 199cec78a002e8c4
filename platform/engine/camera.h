#pragma once
#include <cstdint>
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/inspector.h"
#include "platform/engine/texture.h"

namespace ot {

// A camera as data; the renderer draws every enabled one in depth order.
class Camera : public Component {
 public:
  bool takesFrameCalls() const override { return false; }
  std::string_view className() const override { return "Camera"; }
  void inspect(Inspector& in) override {
    Component::inspect(in);
    in.field("fieldOfView", fieldOfView);
    in.field("depth", depth);
  }

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  float depth = 0;
  uint32_t cullingMask = 0xFFFFFFFFu;
  bool clearSky = true;  // false: draws over the cameras below it
  // Set: the camera draws into this texture at its size (a mirror's view), not on screen.
  std::shared_ptr<Texture> targetTexture;
  bool flipped = false;  // the texture is turned left to right, as a mirror shows it

  bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
  void showLayer(int layer) {
    if (layer >= 0 && layer < 32) cullingMask |= 1u << layer;
  }
  void hideLayer(int layer) {
    if (layer >= 0 && layer < 32) cullingMask &= ~(1u << layer);
  }
};

}  // namespace ot
