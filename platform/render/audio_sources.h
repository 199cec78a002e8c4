#pragma once
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/voice_mixer.h"

namespace ot {

// What the mixer must follow this frame: every enabled audio source of the loaded scenes,
// at its volume times the master volume. Each platform's sound output hands it over once a
// frame.
std::vector<SourceState> audioSourceStates(Engine& engine);

}  // namespace ot
