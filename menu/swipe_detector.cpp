/*
 * Remembers where the first touch began and, when it ends, compares the two x positions to choose
 * a car handler.
 */
#include "menu/swipe_detector.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"

namespace ot {

void SwipeDetector::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("minSwipeDistX", minSwipeDistX);
  in.field("startPos_x", startPos_x);
}

void SwipeDetector::update() {
  const auto& touches = engine().input().touches;
  if (touches.empty()) return;
  const Touch& first = touches.front();
  if (first.phase == TouchPhase::Began) {
    startPos_x = first.position.x;
    // A touch that begins where swipes are refused clears the flag, so its end is ignored even if
    // swipes are accepted by then.
    began_ = accepting(first.position);
  }
  if (first.phase == TouchPhase::Ended && began_ && accepting(first.position)) swipeEnded(first.position.x);
}

void SwipeDetector::swipeEnded(float endX) {
  // At the default distance, 300 to 420 is still no swipe, while 300 to 421 calls nextCar.
  // Vertical travel is not looked at.
  if (std::fabs(endX - startPos_x) <= minSwipeDistX) return;
  const auto& handler = endX > startPos_x ? nextCar : previousCar;
  if (handler) handler();
}

}  // namespace ot
