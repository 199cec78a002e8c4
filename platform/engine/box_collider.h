#pragma once
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ot {

struct Aabb {
  Vec3 min, max;
  bool overlaps(const Aabb& o) const {
    return min.x < o.max.x && max.x > o.min.x && min.y < o.max.y && max.y > o.min.y && min.z < o.max.z &&
           max.z > o.min.z;
  }
};

// A box volume in the object's local space. Triggers report enter and exit between
// physics steps; solid boxes are what crashes are made of.
class BoxCollider : public Component {
 public:
  bool takesFrameCalls() const override { return false; }
  BoxCollider();
  ~BoxCollider() override;
  std::string_view className() const override { return "BoxCollider"; }
  void awake() override;

  Vec3 center;
  Vec3 size{1, 1, 1};
  bool isTrigger = false;

  // The world-space box around the rotated, scaled volume.
  Aabb worldBounds() const;

 private:
  friend class Physics;
  bool registered_ = false;
  size_t physicsSlot_ = 0;
  // The box's half extent for the world frame of that stamp and that size.
  mutable uint64_t extentFrame_ = 0;
  mutable Vec3 extentSize_;
  mutable Vec3 extent_;
};

// Marks a body the physics moves; kinematic bodies are moved only by code.
class Rigidbody : public Component {
 public:
  bool takesFrameCalls() const override { return false; }
  std::string_view className() const override { return "Rigidbody"; }
  bool isKinematic = false;
  Vec3 velocity;
};

}  // namespace ot
