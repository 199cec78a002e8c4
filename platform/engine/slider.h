#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/inspector.h"
#include "platform/engine/widget.h"

namespace ot {

class Slider : public Widget {
 public:
  struct Binding {
    std::string name;
    std::function<void(float)> fn;
  };

  Slider() { raycastTarget = true; }
  std::string_view className() const override { return "Slider"; }
  void inspect(Inspector& in) override {
    Widget::inspect(in);
    in.field("value", value_);
    in.field("interactable", interactable);
  }

  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  std::vector<Binding> onValueChanged;

  float value() const { return value_; }
  // Moves the slider as a finger would: the change event fires when the value changes.
  void setValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    if (v == value_) return;
    value_ = v;
    auto bindings = onValueChanged;
    for (auto& b : bindings) b.fn(v);
  }
  // Sets the value from code without firing the event.
  void setValueWithoutNotify(float v) { value_ = std::clamp(v, minValue, maxValue); }
  void addHandler(std::string name, std::function<void(float)> fn) {
    onValueChanged.push_back({std::move(name), std::move(fn)});
  }

 private:
  float value_ = 0;
};

}  // namespace ot
