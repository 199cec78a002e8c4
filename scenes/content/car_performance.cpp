#include "scenes/content/car_performance.h"

#include <array>

#include "scenes/content/car_looks.h"

namespace ot {
namespace {

const std::array<CarPerformance, kCarCount>& table() {
  static const std::array<CarPerformance, kCarCount> cars{{
      {160, 200, 10.0f, 14.0f, 2000, 3200},  // Karin
      {170, 212, 10.2f, 14.3f, 2150, 3400},  // Tailgater 6
      {180, 225, 10.5f, 14.6f, 2300, 3650},  // Obey 3
      {175, 218, 9.5f, 13.5f, 2450, 3900},   // Gallivanter
      {170, 210, 9.0f, 13.0f, 2600, 4100},   // Obey 7
      {190, 238, 10.8f, 15.0f, 2750, 4300},  // Benefactor 63
      {200, 250, 10.5f, 15.0f, 2900, 4500},  // Vigero
      {210, 262, 11.2f, 15.6f, 3050, 4750},  // Übermacht 5
      {220, 275, 11.5f, 16.0f, 3200, 5000},  // Übermacht 6
      {235, 292, 12.0f, 16.8f, 3350, 5250},  // Progen
      {245, 305, 12.3f, 17.2f, 3500, 5500},  // Pegassi Vacca
      {260, 325, 12.8f, 18.0f, 3650, 5800},  // Truffade Adder
  }};
  return cars;
}

}  // namespace

const CarPerformance& carPerformance(int carIndex) {
  return table()[clampedCarIndex(carIndex)];
}

std::vector<float> baseTopSpeeds() {
  std::vector<float> base;
  for (const CarPerformance& car : table()) base.push_back(car.stockTopSpeed);
  return base;
}

std::vector<float> topSpeedRanges() {
  std::vector<float> range;
  for (const CarPerformance& car : table()) range.push_back(car.maxTopSpeed - car.stockTopSpeed);
  return range;
}

}  // namespace ot
