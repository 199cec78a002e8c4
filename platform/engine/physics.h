#pragma once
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
  const std::vector<BoxCollider*>& colliders() const { return colliders_; }

 private:
  static bool live(const BoxCollider* c);
  std::vector<BoxCollider*> colliders_;
  std::set<std::pair<BoxCollider*, BoxCollider*>> touching_;
};

}  // namespace ot
