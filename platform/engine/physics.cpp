/*
 * Finds which trigger colliders overlap others and reports only the changes. Each step closes gaps
 * left by removals, collects the overlapping pairs, compares them with the pairs of the step
 * before, and sends exits ahead of enters to both objects. Registered colliders are held by plain
 * pointer, so one must be removed before it is destroyed.
 */
#include "platform/engine/physics.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/box_collider.h"
#include "platform/engine/game_object.h"

namespace ot {

namespace {
void notify(BoxCollider& a, BoxCollider& b, bool enter) {
  auto send = [enter](BoxCollider& self, BoxCollider& other) {
    auto& components = self.gameObject().components();
    // Indexing with a fresh size check lets a handler add components, which could invalidate the
    // iterators of a range loop.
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
  // A second removal finds null in the slot and stops here, so removed_ counts each gap once.
  if (slot >= colliders_.size() || colliders_[slot] != collider) return;
  colliders_[slot] = nullptr;
  ++removed_;
  // Forgetting the pairs keeps the next step from notifying a collider that may be gone; no exit
  // event is sent for them.
  if (!touching_.empty())
    std::erase_if(touching_, [&](const auto& pair) { return pair.first == collider || pair.second == collider; });
}

void Physics::compact() {
  if (removed_ == 0) return;
  std::erase(colliders_, nullptr);
  // Erasing shifts later colliders down, and remove() finds them by slot, so the slots must be
  // renumbered.
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->physicsSlot_ = i;
  removed_ = 0;
}

bool Physics::live(const BoxCollider* c) { return c && c->isActiveAndEnabled() && !c->gameObject().destroyed(); }

void Physics::step() {
  compact();
  findTouching();
  exits_.clear();
  enters_.clear();
  // set_difference needs both lists sorted: now_ was just sorted, and touching_ is an earlier now_
  // whose order erasing preserves.
  std::set_difference(touching_.begin(), touching_.end(), now_.begin(), now_.end(), std::back_inserter(exits_));
  std::set_difference(now_.begin(), now_.end(), touching_.begin(), touching_.end(), std::back_inserter(enters_));
  // Swapped before any handler runs, so a remove() made from a handler edits the current pairs.
  touching_.swap(now_);
  for (auto& [a, b] : exits_) notify(*a, *b, false);
  for (auto& [a, b] : enters_) notify(*a, *b, true);
}

// The trigger pairs overlapping after this step, sorted.
void Physics::findTouching() {
  // Bounds once per step: every trigger is tested against every collider.
  active_.clear();
  bounds_.clear();
  for (BoxCollider* c : colliders_)
    if (live(c)) {
      active_.push_back(c);
      bounds_.push_back(c->worldBounds());
    }
  now_.clear();
  for (size_t t = 0; t < active_.size(); ++t) {
    BoxCollider* trigger = active_[t];
    if (!trigger->isTrigger) continue;
    for (size_t o = 0; o < active_.size(); ++o) {
      BoxCollider* other = active_[o];
      if (o == t || &other->gameObject() == &trigger->gameObject()) continue;
      // Keeping the lower address first also gives the pair the same form every step, so it
      // compares equal to itself.
      if (other->isTrigger && other < trigger) continue;  // a trigger pair is seen once
      if (bounds_[t].overlaps(bounds_[o])) now_.push_back({trigger, other});
    }
  }
  std::sort(now_.begin(), now_.end());
}

std::vector<BoxCollider*> Physics::overlapping(const BoxCollider& collider) const {
  std::vector<BoxCollider*> hits;
  Aabb bounds = collider.worldBounds();
  for (BoxCollider* other : colliders_) {
    // live() rejects the null gaps left since the last step, so it has to come before isTrigger is
    // read.
    if (other == &collider || !live(other) || other->isTrigger) continue;
    if (&other->gameObject() == &collider.gameObject()) continue;
    if (bounds.overlaps(other->worldBounds())) hits.push_back(other);
  }
  return hits;
}

}  // namespace ot
