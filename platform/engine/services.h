#pragma once
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace ot {

// Objects that layers above the engine keep per engine (the racing kit's settings, its
// hooks into the game), one of each type, gone with the engine. Two engines in one
// process never share them. Main thread only.
class Services {
 public:
  template <class T>
  T* find() const {
    for (const auto& [type, object] : objects_)
      if (type == typeid(T)) return static_cast<T*>(object.get());
    return nullptr;
  }

  // The engine's T, made with its defaults on first use.
  template <class T>
  T& get() {
    if (T* found = find<T>()) return *found;
    auto made = std::make_shared<T>();
    T& object = *made;
    objects_.emplace_back(typeid(T), std::move(made));
    return object;
  }

 private:
  // A handful of entries, so a scan beats hashing.
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> objects_;
};

}  // namespace ot
