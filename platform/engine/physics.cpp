#include "platform/engine/physics.h"

#include <algorithm>

#include "platform/engine/box_collider.h"
#include "platform/engine/game_object.h"

namespace ot {

namespace {
void notify(BoxCollider& a, BoxCollider& b, bool enter) {
  auto send = [enter](BoxCollider& self, BoxCollider& other) {
    auto& components = self.gameObject().components();
    for (size_t i = 0; i < components.size(); ++i) {
      Component& c = *components[i];
      if (!c.isActiveAndEnabled()) continue;
      if (enter)
        c.onTriggerEnter(other);
      else
        c.onTriggerExit(other);
    }
  };
  send(a, b);
  send(b, a);
}
}  // namespace

void Physics::add(BoxCollider* collider) {
  collider->physicsSlot_ = colliders_.size();
  colliders_.push_back(collider);
}

void Physics::remove(BoxCollider* collider) {
  size_t slot = collider->physicsSlot_;
  if (slot >= colliders_.size() || colliders_[slot] != collider) return;
  colliders_[slot] = nullptr;
  ++removed_;
  if (!touching_.empty())
    std::erase_if(touching_, [&](const auto& pair) { return pair.first == collider || pair.second == collider; });
}

void Physics::compact() {
  if (removed_ == 0) return;
  std::erase(colliders_, nullptr);
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->physicsSlot_ = i;
  removed_ = 0;
}

bool Physics::live(const BoxCollider* c) { return c && c->isActiveAndEnabled() && !c->gameObject().destroyed(); }

void Physics::step() {
  compact();
  // Bounds once per step: every trigger is tested against every collider.
  std::vector<BoxCollider*> active;
  std::vector<Aabb> bounds;
  for (BoxCollider* c : colliders_)
    if (live(c)) {
      active.push_back(c);
      bounds.push_back(c->worldBounds());
    }
  std::set<std::pair<BoxCollider*, BoxCollider*>> now;
  for (size_t t = 0; t < active.size(); ++t) {
    BoxCollider* trigger = active[t];
    if (!trigger->isTrigger) continue;
    for (size_t o = 0; o < active.size(); ++o) {
      BoxCollider* other = active[o];
      if (o == t || &other->gameObject() == &trigger->gameObject()) continue;
      if (other->isTrigger && other < trigger) continue;  // a trigger pair is seen once
      if (bounds[t].overlaps(bounds[o])) now.insert({trigger, other});
    }
  }
  std::vector<std::pair<BoxCollider*, BoxCollider*>> exits, enters;
  for (const auto& pair : touching_)
    if (!now.count(pair)) exits.push_back(pair);
  for (const auto& pair : now)
    if (!touching_.count(pair)) enters.push_back(pair);
  touching_ = std::move(now);
  for (auto& [a, b] : exits) notify(*a, *b, false);
  for (auto& [a, b] : enters) notify(*a, *b, true);
}

std::vector<BoxCollider*> Physics::overlapping(const BoxCollider& collider) const {
  std::vector<BoxCollider*> hits;
  Aabb bounds = collider.worldBounds();
  for (BoxCollider* other : colliders_) {
    if (other == &collider || !live(other) || other->isTrigger) continue;
    if (&other->gameObject() == &collider.gameObject()) continue;
    if (bounds.overlaps(other->worldBounds())) hits.push_back(other);
  }
  return hits;
}

}  // namespace ot
