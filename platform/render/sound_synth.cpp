/*
 * Maps clip names to sound kinds and computes the samples from sines, noise and envelopes.
 * synthesize() hands each kind to its own generator, which returns a whole buffer sized from the
 * sample rate. EngineHum instead yields one sample per call and keeps its phase between calls, so
 * its pitch can change while it plays.
 */
#include "platform/render/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ot {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// A fixed-seed noise source, so every run sounds the same.
class Noise {
 public:
  float next() {
    // The step relies on unsigned arithmetic wrapping at 32 bits.
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly; the scaling then maps them
    // to -1 up to just below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  uint32_t state_ = 12345u;
};

std::vector<float> ding(int rate) {
  std::vector<float> s(static_cast<size_t>(rate * 0.7));
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    // The second sine is one octave above the first, and the peak stays within 0.45 * 1.4 = 0.63.
    float tone = std::sin(kTwoPi * 1318.5f * t) + 0.4f * std::sin(kTwoPi * 2637.0f * t);
    s[i] = 0.45f * tone * std::exp(-6.0f * t);
  }
  return s;
}

std::vector<float> crash(int rate) {
  std::vector<float> s(static_cast<size_t>(rate * 0.9));
  Noise noise;
  float low = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    // A simple low-pass filter: low moves a quarter of the way to each noise value, so a steady
    // input of 1 gives 0.25, then 0.4375. This dulls the hiss into a rumble.
    low += 0.25f * (noise.next() - low);
    s[i] = 0.9f * low * std::exp(-4.5f * t) + 0.3f * std::sin(kTwoPi * 60.0f * t) * std::exp(-8.0f * t);
  }
  return s;
}

std::vector<float> whoosh(int rate) {
  std::vector<float> s(static_cast<size_t>(rate * 0.5));
  Noise noise;
  float band = 0, slow = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    // The filter opens from 0.05 to 0.30 over the half second, so the noise grows brighter.
    float sweep = 0.05f + 0.25f * t / 0.5f;
    band += sweep * (noise.next() - band);
    // Subtracting this slower average below removes the lowest frequencies and leaves a band of
    // noise.
    slow += 0.02f * (band - slow);
    // Half a sine period starts and ends near zero, so the sound has no click at either end.
    float envelope = std::sin(3.14159f * t / 0.5f);
    s[i] = 0.8f * (band - slow) * envelope;
  }
  return s;
}

std::vector<float> click(int rate) {
  std::vector<float> s(static_cast<size_t>(rate * 0.04));
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    s[i] = 0.5f * std::sin(kTwoPi * 1900.0f * t) * std::exp(-120.0f * t);
  }
  return s;
}

// A tyre scrubbing the road: a wavering high tone over hiss.
std::vector<float> squeal(int rate) {
  std::vector<float> s(static_cast<size_t>(rate * 0.6));
  Noise noise;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    float wobble = 1 + 0.03f * std::sin(kTwoPi * 9.0f * t);
    // Fades in over the first 1/40 s and out over the last 1/20 s.
    float envelope = std::min(1.0f, t * 40) * std::min(1.0f, (0.6f - t) * 20);
    s[i] = envelope * (0.22f * std::sin(kTwoPi * 2300.0f * wobble * t) + 0.06f * noise.next());
  }
  return s;
}

// A car horn: two detuned reedy tones, held for half a second.
std::vector<float> horn(int rate) {
  std::vector<float> s(static_cast<size_t>(rate * 0.5));
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    float envelope = std::min(1.0f, t * 60) * std::min(1.0f, (0.5f - t) * 30);
    float a = std::sin(kTwoPi * 392.0f * t), b = std::sin(kTwoPi * 494.0f * t);
    // tanh flattens each sine towards a square wave, which adds the odd harmonics that sound
    // reedy; the sum stays below 0.32.
    s[i] = 0.16f * envelope * (std::tanh(3 * a) + std::tanh(3 * b));
  }
  return s;
}

// Air rushing past: a second of soft, slowly swelling low noise, looped.
std::vector<float> wind(int rate) {
  std::vector<float> s(static_cast<size_t>(rate));
  Noise noise;
  float low = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    low += 0.04f * (noise.next() - low);
    // The swell makes exactly one cycle in the buffer's one second, so its level meets itself
    // where the loop restarts.
    s[i] = 1.4f * low * (0.8f + 0.2f * std::sin(kTwoPi * t));
  }
  return s;
}

// The wheel's peg against its pointer: a short wooden knock.
std::vector<float> tick(int rate) {
  std::vector<float> s(static_cast<size_t>(rate * 0.025));
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    s[i] = 0.45f * std::sin(kTwoPi * 900.0f * t) * std::exp(-220.0f * t);
  }
  return s;
}

// Four bars of a soft arpeggio, looped as menu music.
std::vector<float> music(int rate) {
  const float notes[] = {220.0f, 277.2f, 329.6f, 440.0f, 196.0f, 246.9f, 293.7f, 392.0f};
  const float noteLength = 0.25f;
  std::vector<float> s(static_cast<size_t>(rate * noteLength * 16));
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    int step = static_cast<int>(t / noteLength);
    float local = t - step * noteLength;
    // Runs through four notes and changes to the other four after every eight steps: step 5 plays
    // notes[1], step 13 plays notes[5].
    float f = notes[(step % 4) + (step / 8 % 2) * 4];
    // The decay restarts with each note, as local does; about 29 percent of the level is left when
    // the next one begins.
    s[i] = 0.18f * std::sin(kTwoPi * f * t) * std::exp(-5.0f * local);
  }
  return s;
}

}  // namespace

// Names must match exactly, including case.
SoundKind soundForClip(const std::string& clip) {
  if (clip == "engine") return SoundKind::Engine;
  if (clip == "ding") return SoundKind::Ding;
  if (clip == "crash") return SoundKind::Crash;
  if (clip == "whoosh") return SoundKind::Whoosh;
  if (clip == "click") return SoundKind::Click;
  if (clip == "music") return SoundKind::Music;
  if (clip == "squeal") return SoundKind::Squeal;
  if (clip == "horn") return SoundKind::Horn;
  if (clip == "wind") return SoundKind::Wind;
  if (clip == "tick") return SoundKind::Tick;
  return SoundKind::None;
}

std::vector<float> synthesize(SoundKind kind, int rate) {
  switch (kind) {
    case SoundKind::Ding: return ding(rate);
    case SoundKind::Crash: return crash(rate);
    case SoundKind::Whoosh: return whoosh(rate);
    case SoundKind::Click: return click(rate);
    case SoundKind::Music: return music(rate);
    case SoundKind::Squeal: return squeal(rate);
    case SoundKind::Horn: return horn(rate);
    case SoundKind::Wind: return wind(rate);
    case SoundKind::Tick: return tick(rate);
    case SoundKind::Engine:
    case SoundKind::None: break;
  }
  return {};
}

float EngineHum::next(float pitch, int rate) {
  // Adding to a running phase lets the pitch change without a jump in the wave. The floor of 0.05
  // keeps the hum turning at 2.75 Hz even for a zero or negative pitch.
  phase_ += kBaseFrequency * std::max(pitch, 0.05f) / static_cast<float>(rate);
  // Wrapping to one cycle preserves float precision over long play, and is inaudible because the
  // harmonics are whole multiples.
  phase_ -= std::floor(phase_);
  float a = kTwoPi * phase_;
  return 0.22f * (std::sin(a) + 0.5f * std::sin(2 * a) + 0.25f * std::sin(3 * a) + 0.12f * std::sin(5 * a));
}

}  // namespace ot
