#pragma once
#include "platform/racing/traffic_manager.h"

namespace ot {

// The traffic's body types (hatchback, saloon, estate, SUV, van, lorry, bus), each in
// several colours: a style picks both.
inline constexpr int kTrafficBodies = 7;
inline constexpr int kTrafficColours = 4;
inline constexpr int kTrafficStyles = kTrafficBodies * kTrafficColours;

// Faces one traffic car may have, so forty of them stay cheap to draw.
inline constexpr int kTrafficFaceBudget = 220;

// Builds the look of one traffic car under the traffic's car object, nose towards +z. Cars
// keep roughly their real sizes; the long ones are shortened to stay near the collider the
// traffic gives every car.
TrafficPrefab trafficCarPrefab();

}  // namespace ot
