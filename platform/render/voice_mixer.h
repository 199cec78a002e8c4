#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "platform/render/sound_synth.h"

namespace ot {

// What the mixer needs to know of one audio source this frame.
struct SourceState {
  uintptr_t id = 0;  // stable while the source lives
  SoundKind sound = SoundKind::None;
  float volume = 1;  // the source's volume times the master volume
  float pitch = 1;
  bool loop = false;
  bool playing = false;
  int playCount = 0;
};

// Mixes the playing voices. The main thread hands over the sources' states once a frame;
// the audio thread pulls samples; a lock keeps the two apart.
class VoiceMixer {
 public:
  explicit VoiceMixer(int sampleRate);

  // Main thread: starts sounds played since the last call, stops stopped or vanished
  // looping sounds (one-shots of a vanished source finish), follows volume and pitch.
  void update(const std::vector<SourceState>& sources);
  // Main thread: a sound no audio source owns (the click of a touched button).
  void playOneShot(SoundKind sound, float volume);
  // Audio thread: writes `count` mono samples.
  void mix(float* out, int count);
  size_t voiceCount() const;

 private:
  struct Voice {
    uintptr_t id;
    SoundKind sound;
    float volume;
    float pitch;
    bool loop;
    size_t position = 0;
    EngineHum hum;
  };
  static constexpr uintptr_t kNoSource = 0;  // voices started by playOneShot
  void start(const SourceState& s);
  float sample(Voice& v);
  const std::vector<float>& samplesOf(SoundKind kind) const;

  int sampleRate_;
  std::map<SoundKind, std::vector<float>> sounds_;
  std::map<uintptr_t, int> lastPlayCount_;
  std::vector<Voice> voices_;
  mutable std::mutex mutex_;
};

}  // namespace ot
