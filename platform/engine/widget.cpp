/*
 * Places a widget within the child area of its nearest ancestor with a widget, else within the
 * whole canvas, and multiplies the alphas on one object.
 */
#include "platform/engine/widget.h"

#include "platform/engine/game_object.h"

namespace ot {

UiRect Widget::screenRect() const {
  UiRect area{0, 0, kCanvasWidth, kCanvasHeight};
  for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
    if (Widget* above = p->getComponent<Widget>()) {
      // By default childArea calls the ancestor's screenRect, so the climb repeats up to the
      // canvas.
      area = above->childArea();
      break;
    }
  }
  return {area.x + position.x, area.y + position.y, size.x, size.y};
}

float ownAlpha(const GameObject& object) {
  float alpha = 1;
  for (const auto& c : object.components())
    if (auto* widget = dynamic_cast<const Widget*>(c.get())) alpha *= widget->alpha;
  return alpha;
}

}  // namespace ot
