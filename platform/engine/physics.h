#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/box_collider.h"

namespace ot {

// Keeps the colliders and sends trigger enter/exit events after each physics step.
class Physics {
 public:
  void add(BoxCollider* collider);
  void remove(BoxCollider* collider);
  void step();
  // Solid colliders of active objects overlapping the given one.
  std::vector<BoxCollider*> overlapping(const BoxCollider& collider) const;
  size_t colliderCount() const { return colliders_.size() - removed_; }

 private:
  using Pair = std::pair<BoxCollider*, BoxCollider*>;
  static bool live(const BoxCollider* c);
  void compact();
  void findTouching();
  // Removal leaves a gap, closed at the next step, so unloading thousands stays linear.
  std::vector<BoxCollider*> colliders_;
  size_t removed_ = 0;
  // Kept sorted. The lists below are rebuilt every step; they are members only so that a
  // step allocates nothing.
  std::vector<Pair> touching_;
  std::vector<Pair> now_, exits_, enters_;
  std::vector<BoxCollider*> active_;
  std::vector<Aabb> bounds_;
};

}  // namespace ot
