#pragma once
#include <cstdint>

#include "platform/engine/math.h"

namespace ot {

class GameObject;

// Position, rotation and scale of an object relative to its parent. The local Euler angles
// are kept as written, so stepping them reads back the same three numbers.
//
// Aligned to a cache line, with what every world walk reads on each level in its first line
// and the kept frame's checks in the next: boxes and positions climb four levels per car
// each step, and a level spread over three lines was the walk's main cost.
class alignas(64) Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};

 private:
  Transform* parent_ = nullptr;  // the parent object's transform, one hop up for world walks
  Quat localRotation_;
  mutable uint64_t frameStamp_ = 0;  // 0: frame_ must be worked out
  mutable uint64_t frameParentStamp_ = 0;
  mutable const Transform* frameParent_ = nullptr;
  mutable Vec3 frameScale_;  // the local scale frame_ was worked out with

 public:
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 degrees);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat rotation);

  // The world rotation and scale together. Kept from the last call while the object's own
  // rotation and scale, its parent and the parent's frame stay as they were.
  struct Frame {
    Quat rotation;
    Vec3 scale;
  };
  Frame worldFrame() const;
  // Differs from the last call's whenever the world frame may have changed.
  uint64_t worldFrameStamp() const {
    worldFrame();
    return frameStamp_;
  }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const { return worldFrame().rotation; }
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().toEuler(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }
  Vec3 lossyScale() const { return worldFrame().scale; }

  Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
  Vec3 right() const { return rotation().rotate({1, 0, 0}); }
  Vec3 up() const { return rotation().rotate({0, 1, 0}); }

  void translate(Vec3 alongOwnAxes) { setPosition(position() + rotation().rotate(alongOwnAxes)); }
  void rotateLocal(Vec3 eulerDelta) { setLocalEulerAngles(localEuler_ + eulerDelta); }
  void lookAt(Vec3 worldTarget);

  Vec3 transformPoint(Vec3 local) const;
  // transformPoint and worldFrameStamp in a single walk up while the frame holds.
  struct PlacedPoint {
    Vec3 world;
    uint64_t frameStamp;
  };
  PlacedPoint placePoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  GameObject& gameObject() const { return owner_; }

 private:
  friend class GameObject;  // keeps parent_ in step with the object's parent
  bool frameHoldsAtThisLevel() const;

  mutable Frame frame_;
  GameObject& owner_;
  Vec3 localEuler_;
};

}  // namespace ot
