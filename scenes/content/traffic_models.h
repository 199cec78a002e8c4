#pragma once
#include "platform/racing/traffic_manager.h"

namespace ot {

// How many different traffic cars there are.
inline constexpr int kTrafficStyles = 6;

// Builds the look of one traffic car (sedan, hatchback, van, pick-up, taxi, box truck) under
// the traffic's car object: about 2 m wide, 4.5 m long, nose towards +z.
TrafficPrefab trafficCarPrefab();

}  // namespace ot
