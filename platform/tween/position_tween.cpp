#include "platform/tween/position_tween.h"

#include "platform/engine/inspector.h"
#include "platform/engine/widget.h"

namespace ot {

namespace {

InspectValue pair(Vec2 v) { return std::vector<double>{v.x, v.y}; }

}  // namespace

void PositionTween::inspect(Inspector& in) {
  Tween::inspect(in);
  in.value("from", [this] { return pair(from); });
  in.value("to", [this] { return pair(to); });
  in.value("position", [this] {
    Widget* widget = ownWidget();
    return widget ? pair(widget->position) : InspectValue{};
  });
}

void PositionTween::applyAt(float eased) {
  Vec2 at{tweenValue(from.x, to.x, eased), tweenValue(from.y, to.y, eased)};
  // A button and its image share one rectangle: move every widget of the object together.
  for (const auto& c : gameObject().components())
    if (auto* widget = dynamic_cast<Widget*>(c.get())) widget->position = at;
}

}  // namespace ot
