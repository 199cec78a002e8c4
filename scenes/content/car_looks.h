#pragma once
#include <array>

#include "platform/engine/math.h"

namespace ot {

inline constexpr int kCarCount = 12;

// Content lookups read car 0 for an index outside the catalogue, never out of bounds.
inline int clampedCarIndex(int carIndex) { return carIndex >= 0 && carIndex < kCarCount ? carIndex : 0; }

// The shape of one car in metres: a hull, a glass cabin with a painted roof, a sloping hood
// at the front and an optional fastback or pickup bed behind the cabin.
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
};

// Car 0..11 in catalogue order; an index outside the catalogue gives car 0. Every hull
// reaches above its wheels, so no tyre shows through the bonnet.
const CarLook& carLook(int carIndex);

}  // namespace ot
