#pragma once
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/voice_mixer.h"

namespace ot {

// The game's synthesised sounds through the browser: the page's audio node pulls samples
// from the same voice mixer the desktop feeds its sound card from. Browsers start sound
// only after a touch, so the page makes this on the first one, at its own sample rate.
class PageAudio {
 public:
  explicit PageAudio(int sampleRate) : mixer_(sampleRate) {}

  // Once a frame, after the engine ran it.
  void sync(Engine& engine);
  // The click of a touched button, at the master volume.
  void click(Engine& engine);
  // The next `count` mono samples, for the page's audio node; valid until the next call.
  const float* mix(int count);

 private:
  VoiceMixer mixer_;
  std::vector<float> samples_;
};

}  // namespace ot
