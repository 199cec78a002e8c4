#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/voice_mixer.h"

namespace ot {

// The window app's sound: an SDL audio device fed by the voice mixer, which follows the
// audio sources of the loaded scenes at their volume times the master volume.
class AudioOutput {
 public:
  static constexpr int kSampleRate = 44100;

  // Null with a reason when there is no audio device.
  static std::unique_ptr<AudioOutput> open(std::string& error);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Once a frame, after the engine ran it.
  void sync(Engine& engine);
  // The click of a touched button, at the master volume.
  void click(Engine& engine);

 private:
  AudioOutput() : mixer_(kSampleRate) {}
  static void fill(void* self, Uint8* stream, int length);

  VoiceMixer mixer_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace ot
