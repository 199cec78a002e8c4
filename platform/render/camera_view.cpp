/*
 * Fixes one camera's placement and lens as numbers at construction, so testing or projecting a
 * point costs little more than a rotation and a divide. Points go through toCameraSpace first;
 * project and both visibility tests expect its result, not world points.
 */
#include "platform/render/camera_view.h"

#include <cmath>

#include "platform/engine/game_object.h"

namespace ot {

namespace {
constexpr float kSideMargin = 1e-3f;  // relative; far more than float rounding in placing corners
}

CameraView::CameraView(const Camera& camera, float viewportWidth, float viewportHeight)
    : position_(camera.transform().position()),
      inverseRotation_(camera.transform().rotation().inverse()),
      halfWidth_(viewportWidth / 2),
      halfHeight_(viewportHeight / 2),
      near_(camera.nearClip > 0.01f ? camera.nearClip : 0.01f),
      far_(camera.farClip) {
  float aspect = viewportHeight > 0 ? viewportWidth / viewportHeight : 0;
  float halfFov = camera.fieldOfViewFor(aspect) * 0.5f * kDegToRad;
  // Focal length in pixels: a viewport 600 high with a 90 degree field gives 300 / tan(45) = 300,
  // so a point as high as it is deep lands on the top edge.
  focal_ = halfHeight_ / std::tan(halfFov);
}

Vec3 CameraView::toCameraSpace(Vec3 world) const { return inverseRotation_.rotate(world - position_); }

Vec2 CameraView::project(Vec3 p) const {
  // The depth must not be 0, and a point behind the camera would come out mirrored.
  float inverseDepth = 1.0f / p.z;
  return {halfWidth_ + p.x * inverseDepth * focal_, halfHeight_ - p.y * inverseDepth * focal_};
}

bool CameraView::outsideSides(Vec3 c, float radius) const {
  // Each side is a plane through the eye; screen x > width is x * focal > z * halfWidth.
  float acrossLength = std::sqrt(focal_ * focal_ + halfWidth_ * halfWidth_);
  float upLength = std::sqrt(focal_ * focal_ + halfHeight_ * halfHeight_);
  // The margin grows with distance, as float rounding does.
  float beyond = radius + kSideMargin * (c.length() + radius + 1);
  auto past = [beyond](float along, float length) { return along / length > beyond; };
  return past(c.x * focal_ - c.z * halfWidth_, acrossLength) || past(-c.x * focal_ - c.z * halfWidth_, acrossLength) ||
         past(c.y * focal_ - c.z * halfHeight_, upLength) || past(-c.y * focal_ - c.z * halfHeight_, upLength);
}

bool CameraView::mightSeeUnitMesh(Vec3 c, Vec3 scale) const {
  float reach = 0.5f * Vec3{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}.length();
  return !(c.z + reach < near_ || c.z - reach > far_ || outsideSides(c, reach));
}

}  // namespace ot
