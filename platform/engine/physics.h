#pragma once
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

namespace ot {

class BoxCollider;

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
  static bool live(const BoxCollider* c);
  void compact();
  // Removal leaves a gap, closed at the next step, so unloading thousands stays linear.
  std::vector<BoxCollider*> colliders_;
  size_t removed_ = 0;
  std::set<std::pair<BoxCollider*, BoxCollider*>> touching_;
};

}  // namespace ot
