#pragma once
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/widget.h"

namespace ot::test {

// A widget of type W on a new child of parent, at r in reference pixels.
template <class W>
W* place(GameObject* parent, const std::string& name, UiRect r) {
  W* w = parent->createChild(name)->addComponent<W>();
  w->position = {r.x, r.y};
  w->size = {r.w, r.h};
  return w;
}

}  // namespace ot::test
