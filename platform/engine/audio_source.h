#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/inspector.h"

namespace ot {

// A sound player as data. The window app synthesises the clip named here; headless runs
// only keep the state.
class AudioSource : public Component {
 public:
  std::string_view className() const override { return "AudioSource"; }
  void inspect(Inspector& in) override {
    Component::inspect(in);
    in.field("volume", volume);
    in.field("pitch", pitch);
    in.field("isPlaying", playing_);
  }
  void awake() override {
    if (playOnAwake) play();
  }

  std::string clip;  // "engine", "ding", "crash", "whoosh", "click", "music"
  float volume = 1;
  float pitch = 1;  // playback speed of the sound (the engine hum follows the revs)
  bool loop = false;
  bool playOnAwake = false;

  void play() {
    playing_ = true;
    ++playCount_;
  }
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  // Counts starts, so the mixer can restart a one-shot sound that is played again.
  int playCount() const { return playCount_; }

 private:
  bool playing_ = false;
  int playCount_ = 0;
};

}  // namespace ot
