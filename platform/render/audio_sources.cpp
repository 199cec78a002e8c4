/*
 * Takes a snapshot of the enabled audio sources for the mixer, identifying each by its address and
 * passing on its play state and play count along with its scaled volume.
 */
#include "platform/render/audio_sources.h"

#include "platform/engine/audio_source.h"

namespace ot {

std::vector<SourceState> audioSourceStates(Engine& engine) {
  std::vector<SourceState> states;
  float master = engine.audio().masterVolume;
  for (AudioSource* source : engine.activeAudioSources()) {
    if (!source->enabled()) continue;
    states.push_back({reinterpret_cast<uintptr_t>(source), soundForClip(source->clip), source->volume * master,
                      source->pitch, source->loop, source->isPlaying(), source->playCount()});
  }
  return states;
}

}  // namespace ot
