#pragma once
#include "platform/engine/camera.h"
#include "platform/engine/math.h"

namespace ot {

// One camera's view of the world: world points into camera space (+z forward, +y up) and
// perspective projection onto a viewport of the given size in pixels.
class CameraView {
 public:
  CameraView(const Camera& camera, float viewportWidth, float viewportHeight);

  Vec3 toCameraSpace(Vec3 world) const;
  Vec2 project(Vec3 cameraSpace) const;  // pixels, origin at the viewport's top left
  // A camera-space ball lies wholly beyond the left, right, top or bottom edge of the view
  // (with room to spare for rounding): nothing inside it can show.
  bool outsideSides(Vec3 centre, float radius) const;
  // Whether a unit mesh scaled by `scale` around a camera-space point might show: every
  // corner lies within half the scaled diagonal of its middle, so one wholly behind the
  // camera, past the far clip or off a side of the view cannot.
  bool mightSeeUnitMesh(Vec3 cameraSpaceCentre, Vec3 scale) const;
  // Camera space to the viewport: pixels = half size + camera x (or y) / z * focal length.
  float focalLength() const { return focal_; }
  float halfWidth() const { return halfWidth_; }
  float halfHeight() const { return halfHeight_; }
  Quat inverseRotation() const { return inverseRotation_; }
  Vec3 position() const { return position_; }
  float nearClip() const { return near_; }
  float farClip() const { return far_; }

 private:
  Vec3 position_;
  Quat inverseRotation_;
  float focal_;
  float halfWidth_;
  float halfHeight_;
  float near_;
  float far_;
};

}  // namespace ot
