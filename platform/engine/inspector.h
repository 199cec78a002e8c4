#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace ot {

class Component;
class GameObject;

// What a named field reads as: numbers, text, a colour or vector, or a scene reference.
using InspectValue =
    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<double>, GameObject*, Component*>;

// The named fields and handlers of one component, so scripts can read `Class.member` and
// press `Class.Method`. Components fill it in their inspect().
class Inspector {
 public:
  using Getter = std::function<InspectValue()>;
  using Handler = std::function<void(const std::vector<std::string>& args)>;
  // What each argument of a handler must be; the console checks them before the call.
  enum class Arg { Int, Text };
  struct HandlerEntry {
    std::vector<Arg> params;
    Handler call;
  };

  void field(const std::string& name, const bool& v) {
    value(name, [&v] { return InspectValue{v}; });
  }
  void field(const std::string& name, const int& v) {
    value(name, [&v] { return InspectValue{static_cast<int64_t>(v)}; });
  }
  void field(const std::string& name, const float& v) {
    value(name, [&v] { return InspectValue{static_cast<double>(v)}; });
  }
  void field(const std::string& name, const double& v) {
    value(name, [&v] { return InspectValue{v}; });
  }
  void field(const std::string& name, const std::string& v) {
    value(name, [&v] { return InspectValue{v}; });
  }
  void field(const std::string& name, const Color& v) {
    value(name, [&v] { return InspectValue{std::vector<double>{v.r, v.g, v.b, v.a}}; });
  }
  void field(const std::string& name, const Vec3& v) {
    value(name, [&v] { return InspectValue{std::vector<double>{v.x, v.y, v.z}}; });
  }
  void field(const std::string& name, GameObject* const& v) {
    value(name, [&v] { return InspectValue{v}; });
  }
  template <class T>
  requires std::derived_from<T, Component>
  void field(const std::string& name, T* const& v) {
    value(name, [&v] { return InspectValue{static_cast<Component*>(v)}; });
  }
  template <class T>
  void field(const std::string& name, const Handle<T>& v) {
    value(name, [&v] {
      if constexpr (std::derived_from<T, Component>)
        return InspectValue{static_cast<Component*>(v.get())};
      else
        return InspectValue{static_cast<GameObject*>(v.get())};
    });
  }

  void value(const std::string& name, Getter getter) { fields_[name] = std::move(getter); }
  void handler(const std::string& name, std::function<void()> fn) {
    handlers_[name] = {{}, [fn = std::move(fn)](const std::vector<std::string>&) { fn(); }};
  }
  // Int arguments reach the handler as decimal text in the 32-bit range.
  void handlerWithArgs(const std::string& name, std::vector<Arg> params, Handler fn) {
    handlers_[name] = {std::move(params), std::move(fn)};
  }

  const Getter* findField(const std::string& name) const;
  const HandlerEntry* findHandler(const std::string& name) const;
  std::vector<std::string> fieldNames() const;

 private:
  std::map<std::string, Getter> fields_;
  std::map<std::string, HandlerEntry> handlers_;
};

// Cross-scene fields of the game's classes (`MenuScript.selectedCar`), readable while no
// component of the class is alive. Each engine has its own table.
class StaticFields {
 public:
  void add(const std::string& className, const std::string& member, Inspector::Getter getter);
  const Inspector::Getter* find(const std::string& className, const std::string& member) const;
  // "Class.member" names with their getters, sorted by name.
  const std::map<std::string, Inspector::Getter>& all() const { return table_; }

 private:
  std::map<std::string, Inspector::Getter> table_;
};

}  // namespace ot
