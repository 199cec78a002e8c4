/*
 * Feeds the engine's audio state and one-shot clicks into one mixer, from which mix() pulls
 * samples into a reused buffer.
 */
#include "platform/web/page_audio.h"

#include <algorithm>

#include "platform/render/audio_sources.h"

namespace ot {

void PageAudio::sync(Engine& engine) { mixer_.update(audioSourceStates(engine)); }

void PageAudio::click(Engine& engine) { mixer_.playOneShot(SoundKind::Click, engine.audio().masterVolume); }

const float* PageAudio::mix(int count) {
  // A negative count becomes 0. Resizing may move the buffer, which is why an earlier pointer must
  // not be kept.
  samples_.resize(static_cast<size_t>(std::max(count, 0)));
  mixer_.mix(samples_.data(), static_cast<int>(samples_.size()));
  return samples_.data();
}

}  // namespace ot
