#include "rewards/wheel_sectors.h"

#include <cmath>

namespace ot {

float normalizedWheelAngle(float degrees) {
  float angle = std::fmod(degrees, 360.0f);
  if (angle < 0) angle += 360.0f;
  // A tiny negative angle rounds up to 360 when brought into range: that is a full turn.
  return angle >= 360.0f ? 0.0f : angle;
}

std::optional<WheelSector> sectorAt(float angle) {
  for (const WheelSector& sector : kWheelSectors)
    if (angle > sector.lowerAngle && angle <= sector.upperAngle) return sector;
  return std::nullopt;
}

std::string sectorLabel(const WheelSector& sector) {
  return sector.prize > 0 ? "Earned $ " + std::to_string(sector.prize) : "NO REWARD";
}

}  // namespace ot
