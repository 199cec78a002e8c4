#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace ot {

class Engine;
class Scene;

// A scene object: name, tag, layer, active flag, ordered children and owned components.
// Child order matters: item groups are "child i of the parent".
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const {
    return activeEpoch_ == activityEpoch_.load(std::memory_order_relaxed) ? activeInHierarchy_
                                                                          : findActiveInHierarchy();
  }
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  // Null when i is out of range: item indices come from the save store.
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* createChild(std::string childName);
  // Moves this object under another parent (null: a root of its scene), keeping its
  // local values, or its world position when keepWorldPosition is set.
  void setParent(GameObject* newParent, bool keepWorldPosition = false);
  GameObject* findChild(std::string_view childName) const;
  GameObject* findByPath(std::string_view path) const;  // "A/B/C" below this object

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    owned->hooks_ = Component::hooksOf<T>();
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* found = o->getComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Sends a named message to every component of this object and its active children.
  void broadcastMessage(const std::string& message);

  // Destroyed at the end of the frame; until then it still works but reads as destroyed.
  void destroy();
  bool destroyed() const { return destroyed_; }

  std::weak_ptr<void> lifeToken() const { return token_; }
  std::string path() const;

 private:
  friend class Scene;
  friend class Engine;
  void attach(std::unique_ptr<Component> component);
  void onBecameActive();
  std::unique_ptr<GameObject> detach();

  Scene* scene_;
  Transform transform_;
  bool activeSelf_ = true;
  bool findActiveInHierarchy() const;
  static void activityChanged() { activityEpoch_.fetch_add(1, std::memory_order_relaxed); }

  // Moves on whenever any object anywhere is switched on or off or changes parent, so every
  // object's kept activeInHierarchy is worked out again at its next use. The frame loop asks
  // it of every ticking component several times a frame; such changes are rare.
  static inline std::atomic<uint64_t> activityEpoch_{1};
  // activeInHierarchy as of the activity epoch it was worked out in.
  mutable bool activeInHierarchy_ = true;
  mutable uint64_t activeEpoch_ = 0;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = getComponent<T>()) return own;
  for (const auto& c : children_)
    if (T* found = c->getComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
void GameObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (const auto& c : components_)
    if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
  for (const auto& c : children_) c->getComponentsInChildren<T>(out, includeInactive);
}

}  // namespace ot
