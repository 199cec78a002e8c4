#pragma once
#include <string>
#include <vector>

namespace ot {

// The game's few sounds, made from oscillators and noise instead of shipped files.
enum class SoundKind { None, Engine, Ding, Crash, Whoosh, Click, Music, Squeal, Horn, Wind, Tick };

// The sound an audio source's clip name stands for; None for names the game has no sound for.
SoundKind soundForClip(const std::string& clip);

// The samples (mono, -1..1) of a recorded-style sound; the engine hum is made live instead.
std::vector<float> synthesize(SoundKind kind, int sampleRate);

// A continuous engine hum whose pitch follows the car: a few harmonics of a low tone.
class EngineHum {
 public:
  static constexpr float kBaseFrequency = 55.0f;
  float next(float pitch, int sampleRate);

 private:
  float phase_ = 0;
};

}  // namespace ot
