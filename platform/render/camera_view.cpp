#include "platform/render/camera_view.h"

#include <cmath>

#include "platform/engine/game_object.h"

namespace ot {

CameraView::CameraView(const Camera& camera, float viewportWidth, float viewportHeight)
    : position_(camera.transform().position()),
      inverseRotation_(camera.transform().rotation().inverse()),
      halfWidth_(viewportWidth / 2),
      halfHeight_(viewportHeight / 2),
      near_(camera.nearClip > 0.01f ? camera.nearClip : 0.01f),
      far_(camera.farClip) {
  float halfFov = std::clamp(camera.fieldOfView, 1.0f, 179.0f) * 0.5f * kDegToRad;
  focal_ = halfHeight_ / std::tan(halfFov);
}

Vec3 CameraView::toCameraSpace(Vec3 world) const { return inverseRotation_.rotate(world - position_); }

Vec2 CameraView::project(Vec3 p) const {
  float inverseDepth = 1.0f / p.z;
  return {halfWidth_ + p.x * inverseDepth * focal_, halfHeight_ - p.y * inverseDepth * focal_};
}

}  // namespace ot
