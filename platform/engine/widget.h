#pragma once
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ot {

struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

// Base of every canvas element: a rectangle placed relative to the nearest widget above it
// (or the 1280x720 canvas), in reference pixels with the origin at the top left.
class Widget : public Component {
 public:
  bool takesFrameCalls() const override { return false; }
  static constexpr float kCanvasWidth = 1280;
  static constexpr float kCanvasHeight = 720;

  Vec2 position;
  Vec2 size{100, 40};
  bool raycastTarget = false;  // takes touches (buttons, sliders, scroll views set it)
  // Opacity of everything the object and its children draw; the widgets of one object
  // multiply. A faded-out object (0) takes no touches.
  float alpha = 1;
  // The point of the rectangle the object's z rotation turns about: (0, 0) top left,
  // (1, 1) bottom right. The object's first widget gives it.
  Vec2 pivot{0.5f, 0.5f};

  UiRect screenRect() const;
  // The rectangle children are placed in (a scroll view moves its content).
  virtual UiRect childArea() const { return screenRect(); }
};

// The opacity an object's own widgets give it (their alphas multiplied).
float ownAlpha(const GameObject& object);

// A plain rectangle that only groups and places children.
class Panel : public Widget {
 public:
  std::string_view className() const override { return "Panel"; }
};

}  // namespace ot
