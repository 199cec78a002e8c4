#include "platform/engine/widget.h"

#include "platform/engine/game_object.h"

namespace ot {

UiRect Widget::screenRect() const {
  UiRect area{0, 0, kCanvasWidth, kCanvasHeight};
  for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
    if (Widget* above = p->getComponent<Widget>()) {
      area = above->childArea();
      break;
    }
  }
  return {area.x + position.x, area.y + position.y, size.x, size.y};
}

}  // namespace ot
