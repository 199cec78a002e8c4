#pragma once
#include "platform/engine/component.h"
#include "platform/tween/ease.h"

namespace ot {

class Widget;

// One animated value of a widget's object, from a start value to an end value over a
// duration, on unscaled time so it also runs while a race is paused. Playing forward
// heads for the end value, playing in reverse for the start value, always from where the
// tween is now: asking for the other direction while it runs turns it round without a jump.
class Tween : public Component {
 public:
  void inspect(Inspector& in) override;
  void start() override { show(); }
  void update() override;

  float duration = 0.35f;  // seconds for the whole way
  Ease ease = Ease::OutQuad;

  void playForward() { play(true); }
  void playReverse() { play(false); }

  // 0 at the start value, 1 at the end value.
  float progress() const { return progress_; }
  bool playing() const { return playing_; }
  // The direction last asked for.
  bool forward() const { return forward_; }

  // Jumps to a point of the way and shows it (a scene's initial state).
  void setProgress(float progress);

 protected:
  // Writes the value at `eased` of the way (0 start, 1 end; may overshoot slightly).
  virtual void applyAt(float eased) = 0;
  // The first widget of the object: it places the object's children and carries its opacity.
  Widget* ownWidget() const;

 private:
  void play(bool forward) {
    forward_ = forward;
    playing_ = true;
  }
  void show() { applyAt(applyEase(ease, progress_)); }

  float progress_ = 0;
  bool forward_ = false;
  bool playing_ = false;
};

// `from + (to - from) * eased`, unclamped so an overshooting curve can pass the end value.
inline float tweenValue(float from, float to, float eased) { return from + (to - from) * eased; }

}  // namespace ot
