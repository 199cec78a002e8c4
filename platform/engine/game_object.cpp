/*
 * Keeps the object tree: ownership, activity, reparenting, lookup by name and delayed destruction.
 * A parent owns its children and a scene its roots, so moving an object means taking its
 * unique_ptr out of one list and putting it into another. Activity is cached per object against a
 * shared epoch, and advancing that epoch makes the cached values stale.
 */
#include "platform/engine/game_object.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace ot {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

// Children go before components, each list from the back; default member destruction would drop
// the components first. The life token outlasts this body, so handles still read as live while it
// runs.
GameObject::~GameObject() {
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

Engine& GameObject::engine() const { return scene_->engine(); }

bool GameObject::findActiveInHierarchy() const {
  uint64_t epoch = activityEpoch_.load(std::memory_order_relaxed);
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
  activeEpoch_ = epoch;
  return activeInHierarchy_;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  activityChanged();
  // Switching on an object under an inactive parent wakes nothing yet; the parent's own switch
  // does that later.
  if (!wasActive && activeInHierarchy()) onBecameActive();
}

void GameObject::onBecameActive() {
  // Indexing with a fresh size check keeps both loops valid if waking a component adds others to
  // these lists.
  for (size_t i = 0; i < components_.size(); ++i) engine().wakeComponent(*components_[i]);
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->activeSelf_) children_[i]->onBecameActive();
}

GameObject* GameObject::createChild(std::string childName) {
  // The child needs no epoch change: its activeEpoch_ of 0 differs from the counter, which starts
  // at 1, so its activity is worked out on first use.
  children_.push_back(std::make_unique<GameObject>(*scene_, std::move(childName)));
  children_.back()->parent_ = this;
  children_.back()->transform_.parent_ = &transform_;
  return children_.back().get();
}

std::unique_ptr<GameObject> GameObject::detach() {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (auto it = siblings.begin(); it != siblings.end(); ++it) {
    if (it->get() != this) continue;
    // Ownership is taken before the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    transform_.parent_ = nullptr;
    activityChanged();
    return self;
  }
  return nullptr;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  // World values must be read before detach() clears the parent transform.
  Vec3 world = transform_.position();
  Quat worldRotation = transform_.rotation();
  std::unique_ptr<GameObject> self = detach();
  if (newParent) {
    scene_ = newParent->scene_;
    parent_ = newParent;
    transform_.parent_ = &newParent->transform_;
    activityChanged();
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  if (keepWorldPosition) {
    transform_.setPosition(world);
    transform_.setRotation(worldRotation);
  }
}

GameObject* GameObject::findChild(std::string_view childName) const {
  for (const auto& c : children_)
    if (c->name == childName && !c->destroyed_) return c.get();
  return nullptr;
}

GameObject* GameObject::findByPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (const auto& c : children_) {
    if (c->name != head || c->destroyed_) continue;
    if (slash == std::string_view::npos) return c.get();
    // Siblings may share a name: for "A/B", an A without a B is passed over and the next A is
    // tried.
    if (GameObject* found = c->findByPath(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  // Registered last, when the component already has its owner and its place in the list.
  engine().registerComponent(added);
}

void GameObject::broadcastMessage(const std::string& message) {
  if (!activeInHierarchy()) return;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->onMessage(message);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->broadcastMessage(message);
}

void GameObject::destroy() {
  if (destroyed_) return;
  // Set before scheduling, so repeated calls schedule the object once.
  destroyed_ = true;
  engine().scheduleDestroy(*this);
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name : "/" + name; }

}  // namespace ot
