/*
 * Drives a VoiceMixer without an audio device: tests hand it the state of the sound sources, pull
 * samples out and look at the peak level and the number of voices. Time moves only when samples
 * are mixed, so the length of a mix decides how far the voices play. One-shot sounds, the looping
 * engine and clicks without a source each have their own rules for when a voice starts and ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/voice_mixer.h"

namespace ot {
namespace {

constexpr int kRate = 8000;

// Mixing also moves playback on, so a call both measures and lets time pass. The default 800
// samples are 0.1 s at kRate.
float loudness(VoiceMixer& mixer, int samples = 800) {
  std::vector<float> out(static_cast<size_t>(samples));
  mixer.mix(out.data(), samples);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  return peak;
}

// playCount tells a new play from one already heard: the same count in a later update starts
// nothing, a higher one starts a voice.
SourceState source(SoundKind sound, int playCount, bool playing = true, float volume = 1) {
  return {1, sound, volume, 1, false, playing, playCount};
}

TEST(VoiceMixerTest, ClipNamesMapToSounds) {
  EXPECT_EQ(soundForClip("engine"), SoundKind::Engine);
  EXPECT_EQ(soundForClip("ding"), SoundKind::Ding);
  EXPECT_EQ(soundForClip("crash"), SoundKind::Crash);
  EXPECT_EQ(soundForClip("whoosh"), SoundKind::Whoosh);
  EXPECT_EQ(soundForClip("click"), SoundKind::Click);
  EXPECT_EQ(soundForClip("nonsense"), SoundKind::None);
}

// Every recorded-style sound is made, audible and within the -1..1 range the mixer adds up.
TEST(VoiceMixerTest, EverySynthesisedSoundIsAudibleAndInRange) {
  for (const char* clip : {"ding", "crash", "whoosh", "click", "music", "squeal", "horn", "wind", "tick"}) {
    SCOPED_TRACE(clip);
    const std::vector<float> samples = synthesize(soundForClip(clip), kRate);
    ASSERT_FALSE(samples.empty());
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
  }
}

TEST(VoiceMixerTest, OneShotsPlayOncePerPlayAndThenEnd) {
  VoiceMixer mixer(kRate);
  EXPECT_EQ(loudness(mixer), 0);
  mixer.update({source(SoundKind::Ding, 1)});
  EXPECT_GT(loudness(mixer), 0.05f);
  mixer.update({source(SoundKind::Ding, 1)});  // same play: no second voice
  EXPECT_EQ(mixer.voiceCount(), 1u);
  loudness(mixer, kRate);  // longer than the ding
  EXPECT_EQ(mixer.voiceCount(), 0u);
  mixer.update({source(SoundKind::Ding, 2)});
  EXPECT_EQ(mixer.voiceCount(), 1u) << "played again";
}

TEST(VoiceMixerTest, TheEngineHumRunsUntilStoppedOrGone) {
  VoiceMixer mixer(kRate);
  mixer.update({source(SoundKind::Engine, 1)});
  // Three seconds of mixing show that the hum does not run out by itself as a one-shot does.
  loudness(mixer, kRate * 3);
  EXPECT_EQ(mixer.voiceCount(), 1u);
  mixer.update({source(SoundKind::Engine, 1, false)});
  EXPECT_EQ(mixer.voiceCount(), 0u);
  // The raised count starts the hum afresh after the stop, so the empty update that follows has a
  // voice to end.
  mixer.update({source(SoundKind::Engine, 2)});
  mixer.update({});  // the source was destroyed
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(VoiceMixerTest, ClicksWithoutASourceSurviveTheSourceUpdates) {
  VoiceMixer mixer(kRate);
  mixer.playOneShot(SoundKind::Click, 1);
  // An empty source list ends voices that belong to sources, but this click belongs to none and
  // has to play out.
  mixer.update({});
  EXPECT_GT(loudness(mixer, 100), 0.05f);
  loudness(mixer, kRate);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(VoiceMixerTest, VolumeScalesTheOutput) {
  // Separate mixers let each hum start from its beginning, so the peaks are taken over the same
  // stretch of sound.
  VoiceMixer loud(kRate), quiet(kRate), muted(kRate);
  loud.update({source(SoundKind::Engine, 1, true, 1)});
  quiet.update({source(SoundKind::Engine, 1, true, 0.25f)});
  muted.update({source(SoundKind::Engine, 1, true, 0)});
  float full = loudness(loud);
  EXPECT_NEAR(loudness(quiet), full * 0.25f, full * 0.01f);
  EXPECT_EQ(loudness(muted), 0);
}

}  // namespace
}  // namespace ot
