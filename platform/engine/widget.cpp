#include "platform/engine/widget.h"

#include <cmath>

#include "platform/engine/canvas_layout.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace ot {

namespace {

constexpr float kOnTheBorder = 0.5f;  // reference pixels: an edge this close to the safe area's lies on it

const Widget* widgetAbove(const GameObject& object) {
  for (GameObject* p = object.parent(); p; p = p->parent())
    if (const Widget* above = p->getComponent<Widget>()) return above;
  return nullptr;
}

// One axis of the placement: offset and length laid out for `laidOutFor`, placed in an
// area of `area` units starting at `start`.
void anchorAxis(float start, float area, float laidOutFor, float anchorMin, float anchorMax, float& offset,
                float& length) {
  float extra = area - laidOutFor;
  offset = start + offset + anchorMin * extra;
  length += (anchorMax - anchorMin) * extra;
}

// Moves an edge lying on the safe area's border out to the screen's.
void bleedAxis(float& offset, float& length, float safeStart, float safeLength, float screenStart, float screenLength) {
  float end = offset + length;
  if (std::fabs(offset - safeStart) < kOnTheBorder) offset = screenStart;
  if (std::fabs(end - (safeStart + safeLength)) < kOnTheBorder) end = screenStart + screenLength;
  length = end - offset;
}

}  // namespace

UiRect Widget::layoutRectIn(const CanvasLayout& layout) const {
  const Widget* above = widgetAbove(gameObject());
  UiRect area = above ? above->childAreaIn(layout) : layout.safe;
  Vec2 laidOutFor = above ? above->childLayoutSize() : Vec2{kCanvasWidth, kCanvasHeight};
  UiRect r{position.x, position.y, size.x, size.y};
  anchorAxis(area.x, area.w, laidOutFor.x, anchors.min.x, anchors.max.x, r.x, r.w);
  anchorAxis(area.y, area.h, laidOutFor.y, anchors.min.y, anchors.max.y, r.y, r.h);
  return r;
}

UiRect Widget::rectIn(const CanvasLayout& layout) const {
  UiRect r = layoutRectIn(layout);
  if (anchors.min.x != anchors.max.x)
    bleedAxis(r.x, r.w, layout.safe.x, layout.safe.w, layout.screen.x, layout.screen.w);
  if (anchors.min.y != anchors.max.y)
    bleedAxis(r.y, r.h, layout.safe.y, layout.safe.h, layout.screen.y, layout.screen.h);
  return r;
}

UiRect Widget::screenRect() const { return rectIn(CanvasLayout::of(engine().screen())); }

float ownAlpha(const GameObject& object) {
  float alpha = 1;
  for (const auto& c : object.components())
    if (auto* widget = dynamic_cast<const Widget*>(c.get())) alpha *= widget->alpha;
  return alpha;
}

}  // namespace ot
