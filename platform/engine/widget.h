#pragma once
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ot {

struct CanvasLayout;

struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

// The points of the area a widget is placed in that it holds on to, as fractions of that
// area (0 the left or top edge, 1 the right or bottom one). When the area is larger than
// the one the widget was laid out in, the widget keeps its distance to its anchor; anchors
// spread apart stretch it by the extra between them. The default keeps it centred.
struct Anchors {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};

  static constexpr Anchors at(float x, float y) { return {{x, y}, {x, y}}; }
  static constexpr Anchors stretch() { return {{0, 0}, {1, 1}}; }
  static constexpr Anchors stretchAcross(float y) { return {{0, y}, {1, y}}; }
  static constexpr Anchors stretchDown(float x) { return {{x, 0}, {x, 1}}; }
};

// Base of every canvas element: a rectangle laid out relative to the nearest widget above
// it (or the 1280x720 canvas), in reference pixels with the origin at the top left, and
// placed on the actual screen by its anchors.
class Widget : public Component {
 public:
  bool takesFrameCalls() const override { return false; }
  static constexpr float kCanvasWidth = 1280;
  static constexpr float kCanvasHeight = 720;

  Vec2 position;
  Vec2 size{100, 40};
  Anchors anchors;
  bool raycastTarget = false;  // takes touches (buttons, sliders, scroll views set it)
  // Opacity of everything the object and its children draw; the widgets of one object
  // multiply. A faded-out object (0) takes no touches.
  float alpha = 1;
  // The point of the rectangle the object's z rotation turns about: (0, 0) top left,
  // (1, 1) bottom right. The object's first widget gives it.
  Vec2 pivot{0.5f, 0.5f};

  // Where the widget is drawn and touched on a screen of that layout, in its reference
  // pixels. Every renderer and every hit test places widgets with this.
  UiRect rectIn(const CanvasLayout& layout) const;
  // The same on the engine's current screen.
  UiRect screenRect() const;
  // The rectangle children are placed in (a scroll view moves its content), and the size
  // they were laid out against.
  virtual UiRect childAreaIn(const CanvasLayout& layout) const { return layoutRectIn(layout); }
  virtual Vec2 childLayoutSize() const { return size; }

 protected:
  // The anchored rectangle, before a stretched edge on the safe area's border reaches out
  // to the screen's border (backgrounds run under a notch; what they hold keeps clear).
  UiRect layoutRectIn(const CanvasLayout& layout) const;
};

// The opacity an object's own widgets give it (their alphas multiplied).
float ownAlpha(const GameObject& object);

// A plain rectangle that only groups and places children.
class Panel : public Widget {
 public:
  std::string_view className() const override { return "Panel"; }
};

}  // namespace ot
