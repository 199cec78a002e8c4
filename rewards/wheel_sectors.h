#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace ot {

// One prize sector of the lucky wheel: wheel angles above `lowerAngle` up to and including
// `upperAngle` (degrees of the wheel's z rotation) pay `prize`; a prize of 0 is "NO REWARD".
struct WheelSector {
  float lowerAngle;
  float upperAngle;
  int prize;
};

inline constexpr std::array<WheelSector, 8> kWheelSectors{{
    {0, 45, 10},
    {45, 90, 80},
    {90, 135, 20},
    {135, 180, 0},
    {180, 225, 50},
    {225, 270, 100},
    {270, 315, 30},
    {315, 360, 0},
}};

// The wheel's angle brought into 0 (included) to 360 (excluded).
float normalizedWheelAngle(float degrees);

// The sector an angle of 0 to under 360 falls in; none for exactly 0, which no sector holds.
std::optional<WheelSector> sectorAt(float angle);
// Its place in kWheelSectors.
std::optional<size_t> sectorIndexAt(float angle);

// What the result label shows for a sector: "Earned $ " and the prize, or "NO REWARD".
std::string sectorLabel(const WheelSector& sector);

}  // namespace ot
