#pragma once
#include <cstdint>

namespace ot {

// Frame time. Inside a physics step deltaTime() is the fixed step, as components expect.
class Time {
 public:
  static constexpr double kFixedDeltaTime = 0.02;
  // Longest frame the physics catches up on, so a stall never runs hundreds of steps.
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

  double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double timeScale() const { return timeScale_; }
  void setTimeScale(double scale) {
    timeScale_ = scale < 0 ? 0 : scale;
    ++timeScaleWrites_;
  }
  // Counts setTimeScale calls, so a holder of the time can tell whether anyone else set it.
  int64_t timeScaleWrites() const { return timeScaleWrites_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
  int64_t frameCount() const { return frameCount_; }
  double fixedDeltaTime() const { return kFixedDeltaTime; }

  void beginFrame(double unscaledDelta) {
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    if (deltaTime_ > kMaximumDeltaTime) deltaTime_ = kMaximumDeltaTime;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDelta;
    ++frameCount_;
  }
  void markLevelLoaded() { levelLoadTime_ = time_; }
  // Sets scaled time, the level loaded at it: a replay's race begins at its recording's time.
  void restartLevelAt(double time) { time_ = levelLoadTime_ = time; }
  void setInFixedStep(bool inStep) { inFixedStep_ = inStep; }

 private:
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double timeScale_ = 1;
  double time_ = 0;
  double unscaledTime_ = 0;
  double levelLoadTime_ = 0;
  int64_t frameCount_ = 0;
  int64_t timeScaleWrites_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace ot
