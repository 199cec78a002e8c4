#pragma once
#include "platform/engine/game_object.h"

namespace ot {

// Shows or hides a scene reference the scene may have left unset.
inline void setShown(GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace ot
