#pragma once
#include <memory>
#include <vector>

#include "platform/engine/canvas.h"
#include "platform/engine/math.h"

namespace ot {

class Engine;
class ScrollRect;
class Widget;

// Canvases from the bottom one up: by sort order, then in hierarchy order. A canvas inside
// another is part of its parent. Drawing and hit-testing both follow this order.
std::vector<Canvas*> canvasesInDrawOrder(const Engine& engine);

// Turns finger touches into button presses and clicks, slider drags and scroll-view
// scrolls. A finger goes to the top-most widget under it that takes touches and is active,
// enabled and (for buttons and sliders) interactable. A finger that starts on a button in
// a scroll view and then travels scrolls the view instead of clicking.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 14;  // canvas pixels a finger may wander and still click

  // Acts on this frame's touches (call before the engine runs the frame).
  void process(Engine& engine);
  // A mouse wheel over a scroll view moves its content by delta pixels.
  void scrollAt(const Engine& engine, Vec2 point, Vec2 delta);
  // The top-most widget taking touches at a canvas point, or null.
  static Widget* hitTest(const Engine& engine, Vec2 point);
  // Buttons clicked by fingers so far (the window sounds a click for each).
  int clickCount() const { return clicks_; }

 private:
  struct Press {
    int fingerId = 0;
    Widget* target = nullptr;
    ScrollRect* scroll = nullptr;
    std::weak_ptr<void> targetLife;
    std::weak_ptr<void> scrollLife;
    Vec2 start;
    bool dragging = false;
    bool seen = false;
    bool ended = false;
  };

  void begin(const Engine& engine, int fingerId, Vec2 point);
  void move(Press& press, Vec2 point, Vec2 delta);
  void end(Press& press, Vec2 point, bool canceled);

  std::vector<Press> presses_;
  int clicks_ = 0;
};

}  // namespace ot
