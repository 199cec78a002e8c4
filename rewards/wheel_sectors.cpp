#include "rewards/wheel_sectors.h"
#include "save/cash.h"

#include <cmath>

namespace ot {

float normalizedWheelAngle(float degrees) {
  float angle = std::fmod(degrees, 360.0f);
  if (angle < 0) angle += 360.0f;
  // A tiny negative angle rounds up to 360 when brought into range: that is a full turn.
  return angle >= 360.0f ? 0.0f : angle;
}

std::optional<size_t> sectorIndexAt(float angle) {
  for (size_t i = 0; i < kWheelSectors.size(); ++i)
    if (angle > kWheelSectors[i].lowerAngle && angle <= kWheelSectors[i].upperAngle) return i;
  return std::nullopt;
}

std::optional<WheelSector> sectorAt(float angle) {
  std::optional<size_t> index = sectorIndexAt(angle);
  if (!index) return std::nullopt;
  return kWheelSectors[*index];
}

std::string sectorLabel(const WheelSector& sector) {
  return sector.prize > 0 ? "Earned " + cashText(sector.prize) : "NO REWARD";
}

}  // namespace ot
