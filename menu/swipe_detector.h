#pragma once
#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ot {

// A horizontal swipe of the first finger changes the car on show: to the right the next
// car, to the left the previous one. Sits on MenuScript's object, whose handlers it calls.
// It acts only on a swipe that begins and ends while `acceptsSwipes` holds (the garage's
// car view is the top screen), so scrolling another panel never changes the car behind it.
class SwipeDetector : public Component {
 public:
  std::string_view className() const override { return "SwipeDetector"; }
  void inspect(Inspector& in) override;
  void update() override;

  float minSwipeDistX = 120;  // reference pixels of the canvas
  float startPos_x = 0;
  std::function<void()> nextCar;            // MenuScript.NextCarButton
  std::function<void()> previousCar;        // MenuScript.PreviousCarButton
  std::function<bool(Vec2)> acceptsSwipes;  // at a touch's position; absent: always

 private:
  void swipeEnded(float endX);
  bool accepting(Vec2 at) const { return !acceptsSwipes || acceptsSwipes(at); }
  bool began_ = false;  // the current touch began while swipes were accepted
};

}  // namespace ot
