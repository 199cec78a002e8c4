#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/render/voice_mixer.h"

namespace ot {
namespace {

// The window's audio callback mixes on SDL's audio thread while the game thread hands
// over the sources each frame.
TEST(VoiceMixerThreads, TheAudioThreadMixesWhileTheGameUpdates) {
  VoiceMixer mixer(8000);
  std::atomic<bool> done{false};
  std::thread audio([&] {
    std::vector<float> out(256);
    while (!done) mixer.mix(out.data(), 256);
  });
  for (int frame = 0; frame < 300; ++frame) {
    mixer.update(
        {{1, SoundKind::Engine, 0.5f, 1, true, true, 1}, {2, SoundKind::Crash, 1, 1, false, true, frame / 10}});
    if (frame % 50 == 0) mixer.playOneShot(SoundKind::Click, 1);
  }
  done = true;
  audio.join();
  EXPECT_GE(mixer.voiceCount(), 1u);
}

}  // namespace
}  // namespace ot
