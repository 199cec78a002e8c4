/*
 * Turns a scroll position into the rectangle children are placed in: childAreaIn shifts the
 * content by a share of what overflows the view, and scrollBy changes that share from a drag.
 */
#pragma once
#include "platform/engine/inspector.h"
#include "platform/engine/widget.h"

namespace ot {

// A clipped view over a larger content area. Normalised positions run 0..1: horizontal 0
// shows the left end, vertical 1 shows the top.
class ScrollRect : public Widget {
 public:
  ScrollRect() { raycastTarget = true; }
  std::string_view className() const override { return "ScrollRect"; }
  void inspect(Inspector& in) override {
    Widget::inspect(in);
    in.field("horizontalNormalizedPosition", horizontalNormalizedPosition);
    in.field("verticalNormalizedPosition", verticalNormalizedPosition);
  }

  float horizontalNormalizedPosition = 0;
  float verticalNormalizedPosition = 1;
  bool horizontal = true;
  bool vertical = false;
  Vec2 contentSize{100, 40};

  UiRect childAreaIn(const CanvasLayout& layout) const override {
    UiRect view = rectIn(layout);
    float spareX = contentSize.x > view.w ? contentSize.x - view.w : 0;
    float spareY = contentSize.y > view.h ? contentSize.y - view.h : 0;
    // Content 500 wide in a 200 wide view has 300 to spare, so position 0.5 starts it 150 left of
    // the view's edge.
    return {view.x - spareX * clamp01(horizontalNormalizedPosition),
            view.y - spareY * (1 - clamp01(verticalNormalizedPosition)), contentSize.x, contentSize.y};
  }
  Vec2 childLayoutSize() const override { return contentSize; }
  // Drags the content by a distance in pixels.
  void scrollBy(Vec2 delta) {
    UiRect view = screenRect();
    // Content that fits has nothing to scroll, and skipping it keeps the divisor above zero.
    if (horizontal && contentSize.x > view.w)
      horizontalNormalizedPosition = clamp01(horizontalNormalizedPosition - delta.x / (contentSize.x - view.w));
    // The sign is opposite to the horizontal one because 1 is the top: dragging down raises the
    // position.
    if (vertical && contentSize.y > view.h)
      verticalNormalizedPosition = clamp01(verticalNormalizedPosition + delta.y / (contentSize.y - view.h));
  }
};

}  // namespace ot
