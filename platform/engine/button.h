#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/engine/widget.h"

namespace ot {

// A named click handler, e.g. "MenuScript.NextCarButton" or "MenuScript.SelectLevel(5)".
struct ClickBinding {
  std::string name;
  std::function<void()> fn;
};

// What a button also answers to from the keys and a game pad (Esc, B, Start), besides a tap.
enum class Shortcut { Back, Pause };

class Button : public Widget {
 public:
  Button() { raycastTarget = true; }
  std::string_view className() const override { return "Button"; }
  void inspect(Inspector& in) override {
    Widget::inspect(in);
    in.field("interactable", interactable);
  }

  bool interactable = true;
  bool pressed = false;            // drawn darker while a finger holds it
  Image* targetGraphic = nullptr;  // the image tinted when not interactable
  std::vector<ClickBinding> onClick;
  std::vector<Shortcut> shortcuts;

  void addHandler(std::string name, std::function<void()> fn) { onClick.push_back({std::move(name), std::move(fn)}); }
  bool answers(Shortcut shortcut) const {
    for (Shortcut s : shortcuts)
      if (s == shortcut) return true;
    return false;
  }
  bool boundTo(const std::string& name) const {
    for (const auto& b : onClick)
      if (b.name == name) return true;
    return false;
  }
  void click() {
    // Copy: a handler may load a scene or rebind buttons.
    auto bindings = onClick;
    for (auto& b : bindings) b.fn();
  }
};

}  // namespace ot
