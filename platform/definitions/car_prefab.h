#pragma once
#include <cstddef>
#include <string_view>

namespace ot {
class GameObject;
}

namespace ot::prefab {

// How a car is laid out for the racing kit and the game's dressing scripts: the last direct
// child whose name contains "Chassis" holds the item groups, the last whose name contains
// "Transforms" holds the wheels, and item i of a group is child i of it.
inline constexpr std::string_view kChassisName = "Chassis";
inline constexpr std::string_view kWheelsName = "Transforms";

// Children of the chassis.
inline constexpr size_t kHoodGroup = 0;
inline constexpr size_t kSpoilerGroup = 1;
inline constexpr size_t kNeonGroup = 2;

// Children of the wheel transforms, each a group of rims.
inline constexpr size_t kFrontLeftWheel = 0;
inline constexpr size_t kFrontRightWheel = 1;
inline constexpr size_t kRearLeftWheel = 2;
inline constexpr size_t kRearRightWheel = 3;
inline constexpr size_t kWheelCount = 4;

// The last direct child of `car` whose name contains `fragment`; null when none does.
GameObject* lastChildNamedWith(const GameObject& car, std::string_view fragment);
inline GameObject* chassisOf(const GameObject& car) { return lastChildNamedWith(car, kChassisName); }
inline GameObject* wheelsOf(const GameObject& car) { return lastChildNamedWith(car, kWheelsName); }

}  // namespace ot::prefab
