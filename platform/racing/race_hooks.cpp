/*
 * Fetches the hooks from the engine's services, holding no global instance.
 */
#include "platform/racing/race_hooks.h"

#include "platform/engine/engine.h"

namespace ot {

RaceHooks& RaceHooks::of(Engine& engine) { return engine.services().get<RaceHooks>(); }

}  // namespace ot
