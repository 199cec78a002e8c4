#pragma once
#include <memory>

namespace ot {

// A reference to an object or component that may be destroyed while the reference is held
// (a car followed by a camera, a cross-scene singleton). It reads as null once the target
// is gone, instead of dangling.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) { reset(target); }  // NOLINT: converting by design

  void reset(T* target) {
    target_ = target;
    token_ = target ? target->lifeToken() : std::weak_ptr<void>{};
  }
  T* get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The target, found again by `find` only while there is none: a per-step lookup done once.
  template <class Find>
  T* getOrFind(Find find) {
    if (!get()) reset(find());
    return get();
  }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace ot
