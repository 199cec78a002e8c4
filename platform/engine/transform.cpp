/*
 * Turns local placement into world placement by climbing the parent chain. Points are worked out
 * afresh on each climb, while world rotation and scale are cached per transform and checked by
 * stamps. A cached frame holds while its stamp is not zero, its parent and the parent's stamp are
 * the ones it saw, and its local scale has the same bits; the rotation setters zero the stamp.
 * World setters convert into the parent's space and store local values.
 */
#include "platform/engine/transform.h"

#include <atomic>
#include <cstring>

namespace ot {

namespace {
// Stamps are unique across all transforms, so a child never mistakes a new parent's frame
// for the one it saw.
uint64_t nextFrameStamp() {
  static std::atomic<uint64_t> last{0};
  // The + 1 keeps 0 free to mean that a frame must be reworked.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Bit for bit, as a cache key: equal bits mean the cached frame still holds.
// NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
bool sameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

void Transform::setLocalEulerAngles(Vec3 degrees) {
  localEuler_ = degrees;
  localRotation_ = Quat::fromEuler(degrees);
  frameStamp_ = 0;
}

void Transform::setLocalRotation(Quat rotation) {
  localRotation_ = rotation;
  localEuler_ = rotation.toEuler();
  frameStamp_ = 0;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  // Each level scales, then rotates, then moves: with scale 2, no rotation and position (5, 0, 0),
  // the point (1, 0, 0) becomes (7, 0, 0).
  for (const Transform* t = this; t; t = t->parent())
    local = t->localRotation_.rotate(scaleEach(local, t->localScale)) + t->localPosition;
  return local;
}

Transform::PlacedPoint Transform::placePoint(Vec3 local) const {
  bool frameHolds = true;
  for (const Transform* t = this; t; t = t->parent()) {
    frameHolds = frameHolds && t->frameHoldsAtThisLevel();
    local = t->localRotation_.rotate(scaleEach(local, t->localScale)) + t->localPosition;
  }
  // If one level failed its check, the stored stamp may be stale and worldFrameStamp reworks what
  // changed.
  return {local, frameHolds ? frameStamp_ : worldFrameStamp()};
}

// Held at every level up to the root, the kept frame is what worldFrame would give.
bool Transform::frameHoldsAtThisLevel() const {
  const Transform* up = parent();
  // Reads the parent's stamp without refreshing it, so a true result counts only if all the
  // ancestors hold as well.
  return frameStamp_ != 0 && up == frameParent_ && (up ? up->frameStamp_ : 0) == frameParentStamp_ &&
         sameBits(localScale, frameScale_);
}

Transform::Frame Transform::worldFrame() const {
  const Transform* up = parent();
  // This call must come first: it brings up->frame_ up to date before it is read below.
  uint64_t upStamp = up ? up->worldFrameStamp() : 0;
  if (frameStamp_ != 0 && up == frameParent_ && upStamp == frameParentStamp_ && sameBits(localScale, frameScale_))
    return frame_;
  frame_ = up ? Frame{up->frame_.rotation * localRotation_, scaleEach(up->frame_.scale, localScale)}
              : Frame{localRotation_, localScale};
  frameParent_ = up;
  frameParentStamp_ = upStamp;
  frameScale_ = localScale;
  frameStamp_ = nextFrameStamp();
  return frame_;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Transform* up = parent();
  // Undoes the levels from the root down, each in reverse order: move, rotation, then scale.
  Vec3 inParent = up ? up->inverseTransformPoint(world) : world;
  Vec3 p = localRotation_.inverse().rotate(inParent - localPosition);
  // An axis scaled to almost nothing cannot be inverted, so it yields 0 instead of a huge or
  // infinite value.
  auto safe = [](float s) { return std::fabs(s) > 1e-9f ? 1.0f / s : 0.0f; };
  return {p.x * safe(localScale.x), p.y * safe(localScale.y), p.z * safe(localScale.z)};
}

Vec3 Transform::position() const {
  Transform* up = parent();
  return up ? up->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
  Transform* up = parent();
  localPosition = up ? up->inverseTransformPoint(world) : world;
}

void Transform::setRotation(Quat world) {
  Transform* up = parent();
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  setLocalRotation(up ? up->rotation().inverse() * world : world);
}

void Transform::lookAt(Vec3 worldTarget) {
  Vec3 direction = worldTarget - position();
  // A target at the object's own position gives no direction, so the rotation stays as it was.
  if (direction.length() < 1e-6f) return;
  setRotation(Quat::lookRotation(direction));
}

}  // namespace ot
