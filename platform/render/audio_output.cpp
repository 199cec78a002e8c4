/*
 * Opens an SDL audio device that pulls its samples from the voice mixer through a callback. sync()
 * and click() only change what the mixer plays; fill() then produces the sound on SDL's audio
 * thread.
 */
#include "platform/render/audio_output.h"

#include <unistd.h>

#include <cstdio>

#include "platform/render/audio_sources.h"

namespace ot {

namespace {

// The sound libraries below SDL print pages of their own errors when a machine has no
// sound card; the game reports the outcome in one line instead.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    // The copy keeps the real stderr reachable while descriptor 2 points at /dev/null.
    saved_ = dup(STDERR_FILENO);
    if (FILE* null = std::fopen("/dev/null", "w")) {
      dup2(fileno(null), STDERR_FILENO);
      std::fclose(null);
    }
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::open(std::string& error) {
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  // From here on, an early return also shuts the audio subsystem down, through the destructor.
  std::unique_ptr<AudioOutput> output(new AudioOutput());
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  wanted.callback = &AudioOutput::fill;
  wanted.userdata = output.get();
  // The last 0 allows no format changes, so fill() can count on mono floats at kSampleRate.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (output->device_ == 0) {
    error = std::string("no audio device: ") + SDL_GetError();
    return nullptr;
  }
  // SDL opens devices paused; the callback starts with this call.
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

AudioOutput::~AudioOutput() {
  // Closing first ends the callbacks before mixer_ is destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::fill(void* self, Uint8* stream, int length) {
  // The length is in bytes: 4096 bytes are 1024 samples.
  static_cast<AudioOutput*>(self)->mixer_.mix(reinterpret_cast<float*>(stream),
                                              length / static_cast<int>(sizeof(float)));
}

void AudioOutput::sync(Engine& engine) { mixer_.update(audioSourceStates(engine)); }

void AudioOutput::click(Engine& engine) { mixer_.playOneShot(SoundKind::Click, engine.audio().masterVolume); }

}  // namespace ot
