#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/inspector.h"
#include "platform/engine/math.h"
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

  // The vertical field of view on a screen of this aspect (width / height): fieldOfView
  // itself from 16:9 up, so wider screens see more at the sides; on narrower ones it opens
  // up so that they still see all a 16:9 screen would. Every renderer projects with it.
  float fieldOfViewFor(float aspect) const {
    constexpr float kWidest = 16.0f / 9.0f;
    float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    if (!(aspect > 0) || aspect >= kWidest) return fov;
    float opened = 2 * std::atan(std::tan(fov / 2 * kDegToRad) * kWidest / aspect) / kDegToRad;
    return std::min(opened, 179.0f);
  }

  bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
  void showLayer(int layer) {
    if (layer >= 0 && layer < 32) cullingMask |= 1u << layer;
  }
  void hideLayer(int layer) {
    if (layer >= 0 && layer < 32) cullingMask &= ~(1u << layer);
  }
};

}  // namespace ot
