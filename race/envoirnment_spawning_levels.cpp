#include "race/envoirnment_spawning_levels.h"

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"

namespace ot {

void EnvoirnmentSpawningLevels::inspect(Inspector& in) {
  Component::inspect(in);
  in.value("envoirnment", [this] { return InspectValue{static_cast<int64_t>(envoirnment.size())}; });
  in.field("chosen", chosen);
}

void EnvoirnmentSpawningLevels::awake() {
  chosen = engine().random().range(0, kVariants);
  // A scene with fewer variants than five simply shows none for the missing ones.
  if (chosen < static_cast<int>(envoirnment.size()) && envoirnment[chosen]) envoirnment[chosen]->setActive(true);
}

}  // namespace ot
