/*
 * Turns the sources' per-frame states into voices and sums those voices into mono output. update
 * compares play counts to decide when a voice starts, and mix advances each voice and removes
 * finished ones. The voice list is shared between both, so the public methods take the lock, while
 * start, sample and samplesOf rely on their caller holding it. Buffers are synthesized once in the
 * constructor and not changed afterwards.
 */
#include "platform/render/voice_mixer.h"

#include <algorithm>
#include <set>

namespace ot {

VoiceMixer::VoiceMixer(int sampleRate) : sampleRate_(sampleRate) {
  for (SoundKind k : {SoundKind::Ding, SoundKind::Crash, SoundKind::Whoosh, SoundKind::Click, SoundKind::Music})
    sounds_[k] = synthesize(k, sampleRate);
}

void VoiceMixer::update(const std::vector<SourceState>& sources) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::set<uintptr_t> live;
  for (const SourceState& s : sources) {
    live.insert(s.id);
    // A source seen for the first time starts from 0 here, so one arriving with count 1 counts as
    // just played.
    int& last = lastPlayCount_[s.id];
    bool playedAgain = s.playCount != last;
    // Stored before the stop check, so a play that ended between two updates is not started late.
    last = s.playCount;
    if (!s.playing || s.sound == SoundKind::None) {
      std::erase_if(voices_, [&](const Voice& v) { return v.id == s.id; });
      continue;
    }
    bool looping = s.loop || s.sound == SoundKind::Engine;
    bool hasVoice = std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == s.id; });
    // A looping source that already has a voice carries on without a restart. Replayed one-shots
    // get a further voice and overlap.
    if (playedAgain && !(looping && hasVoice)) start(s);
    for (Voice& v : voices_)
      if (v.id == s.id) {
        v.volume = s.volume;
        v.pitch = s.pitch;
      }
  }
  std::erase_if(voices_, [&](const Voice& v) { return v.loop && v.id != kNoSource && !live.count(v.id); });
  // Forgetting vanished ids keeps the map small and lets a reused id start from 0 again.
  std::erase_if(lastPlayCount_, [&](const auto& entry) { return !live.count(entry.first); });
}

void VoiceMixer::playOneShot(SoundKind sound, float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  voices_.push_back(Voice{kNoSource, sound, volume, 1, false, 0, EngineHum{}});
}

void VoiceMixer::start(const SourceState& s) {
  bool looping = s.loop || s.sound == SoundKind::Engine;
  voices_.push_back(Voice{s.id, s.sound, s.volume, s.pitch, looping, 0, EngineHum{}});
}

const std::vector<float>& VoiceMixer::samplesOf(SoundKind kind) const {
  static const std::vector<float> silence;
  auto it = sounds_.find(kind);
  return it == sounds_.end() ? silence : it->second;
}

float VoiceMixer::sample(Voice& v) {
  if (v.sound == SoundKind::Engine) return v.hum.next(v.pitch, sampleRate_);
  const std::vector<float>& samples = samplesOf(v.sound);
  if (v.position >= samples.size()) {
    // The check for an empty buffer must come before the rewind, or a loop without samples would
    // read past the end.
    if (!v.loop || samples.empty()) return 0;
    v.position = 0;
  }
  return samples[v.position++];
}

void VoiceMixer::mix(float* out, int count) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::fill(out, out + count, 0.0f);
  for (Voice& v : voices_)
    for (int i = 0; i < count; ++i) out[i] += sample(v) * v.volume;
  // Voices add up freely, so 0.8 + 0.6 = 1.4 is cut to 1 here.
  for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  std::erase_if(voices_, [&](const Voice& v) {
    return !v.loop && v.sound != SoundKind::Engine && v.position >= samplesOf(v.sound).size();
  });
}

size_t VoiceMixer::voiceCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return voices_.size();
}

}  // namespace ot
