#pragma once
#include "platform/engine/math.h"

namespace ot {

// The shape of one car in metres: a hull, a glass cabin with a painted roof, a sloping hood
// at the front and an optional fastback or pickup bed behind the cabin. Every hull reaches
// above its wheels, so no tyre shows through the bonnet.
struct CarLook {
  float length, width, hullHeight, rideHeight;
  float wheelRadius, wheelWidth, wheelBase;
  float cabinLength, cabinHeight, cabinWidth;  // cabin width as a share of the car's width
  float cabinShift;                            // cabin centre ahead of the car's centre
  float noseLength;                            // sloping hood, from the front
  float tailLength;                            // fastback behind the cabin; 0: none
  bool pickupBed;                              // open bed with walls behind the cabin
  bool hasHoodsAndSpoilers;                    // false: both item groups are empty
  Color body;                                  // the body's own colour before any paint
  int exhausts;                                // tail pipes, 1 to 4
};

}  // namespace ot
