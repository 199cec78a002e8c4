/*
 * Looks up a part of a car by a piece of its name, among direct children only.
 */
#include "platform/definitions/car_prefab.h"

#include "platform/engine/game_object.h"

namespace ot::prefab {

GameObject* lastChildNamedWith(const GameObject& car, std::string_view fragment) {
  GameObject* found = nullptr;
  // Does not stop at a match, so a later child replaces an earlier one.
  for (const auto& c : car.children())
    if (c->name.find(fragment) != std::string::npos) found = c.get();
  return found;
}

}  // namespace ot::prefab
