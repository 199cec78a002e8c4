#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ot {

class AudioSource;

// A label that counts up to the number its text holds when told "GetNumber".
class CountingLabel : public Component {
 public:
  std::string_view className() const override { return "CountingLabel"; }
  void inspect(Inspector& in) override;
  void onMessage(const std::string& message) override;
  void update() override;

  float duration = 1.5f;  // seconds to reach the number
  double target = 0;
  bool counting = false;
  AudioSource* tick = nullptr;  // set: it ticks as the number runs up
  float tickEvery = 0.07f;      // seconds

 private:
  void startCounting();
  double elapsed_ = 0;
  double sinceTick_ = 0;
  int decimals_ = 0;
  std::string finalText_;  // the text as written, shown again exactly at the end
  std::string shownText_;  // the text the count wrote last
};

// An element that slides in from an offset when told "Animate". One whose object name
// contains "Money" stops the results ding when it arrives.
class SlidingElement : public Component {
 public:
  std::string_view className() const override { return "SlidingElement"; }
  void inspect(Inspector& in) override;
  void awake() override;
  void onMessage(const std::string& message) override;
  void update() override;

  Vec2 offset{-900, 0};  // where it starts, relative to its place
  float delay = 0;
  float duration = 0.45f;
  bool arrived = false;

 private:
  void arrive();
  Vec2 home_;
  double elapsed_ = -1;  // < 0: not moving
};

}  // namespace ot
