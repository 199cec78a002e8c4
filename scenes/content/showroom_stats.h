#pragma once

namespace ot {

// The garage bars of one car: the progress values of a car never upgraded and after four
// purchases, within the full scale of each upgrade category's bar.
struct ShowroomStats {
  float minSpeed, maxSpeed;
  float minHandling, maxHandling;
  float minBrake, maxBrake;
};

}  // namespace ot
