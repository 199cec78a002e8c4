#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/task.h"

namespace ot {

class BoxCollider;
class Engine;
class GameObject;
class Inspector;
class Transform;

// Behaviour attached to a scene object. The engine calls the hooks below; per-frame hooks
// run only while the object is active in the hierarchy and the component is enabled.
// Delayed calls and tasks belong to the component and die with it.
class Component {
 public:
  virtual ~Component();

  // The class name scripts and the inspector use ("MenuScript", "RaceDirector").
  virtual std::string_view className() const = 0;
  virtual void inspect(Inspector& inspector);

  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onTriggerEnter(BoxCollider&) {}
  virtual void onTriggerExit(BoxCollider&) {}
  virtual void onApplicationPause(bool) {}
  virtual void onApplicationFocus(bool) {}
  virtual void onMessage(const std::string&) {}
  // Plain data (widgets, meshes, colliders) says no, so the frame loop never visits the
  // thousands of them a scene holds.
  virtual bool takesFrameCalls() const { return true; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isActiveAndEnabled() const;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;
  template <class T>
  T* getComponent() const;

  // Runs fn once, `delay` seconds of scaled time from now; never in the current frame.
  void invoke(std::string name, double delay, std::function<void()> fn);
  void cancelInvoke();
  bool isInvoking(const std::string& name) const;
  // Runs the task's first step at once; later steps resume after its waits.
  void startTask(Task task);
  void stopAllTasks();

  std::weak_ptr<void> lifeToken() const { return token_; }

  // The frame hooks a component class overrides; the frame loop skips calls that would do
  // nothing (a race's forty traffic cars have only fixedUpdate).
  enum Hook : uint8_t { kUpdateHook = 1, kFixedHook = 2, kLateHook = 4, kAllHooks = 7 };
  template <class T>
  static constexpr uint8_t hooksOf() {
    auto overrides = [](auto member) { return !std::is_same_v<decltype(member), void (Component::*)()>; };
    return (overrides(&T::update) ? kUpdateHook : 0) | (overrides(&T::fixedUpdate) ? kFixedHook : 0) |
           (overrides(&T::lateUpdate) ? kLateHook : 0);
  }

 private:
  friend class GameObject;
  friend class Engine;
  uint8_t hooks_ = kAllHooks;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool scheduled_ = false;  // has had delayed calls or tasks, which must be cancelled with it
  // Places in the engine's lists, so that removing a component needs no search.
  size_t slot_ = 0;
  size_t tickSlot_ = 0;
  size_t startSlot_ = 0;
  size_t awakeSlot_ = 0;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace ot

#include "platform/engine/game_object.h"
