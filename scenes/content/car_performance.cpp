#include "scenes/content/car_performance.h"

#include <array>

#include "scenes/content/car_looks.h"

namespace ot {
namespace {

const std::array<CarPerformance, kCarCount>& table() {
  static const std::array<CarPerformance, kCarCount> cars{{
      {160, 200, 10.0f, 14.0f, 3600, 5760},  // Karin
      {170, 212, 10.2f, 14.3f, 3870, 6120},  // Tailgater 6
      {180, 225, 10.5f, 14.6f, 4140, 6570},  // Obey 3
      {175, 218, 9.5f, 13.5f, 4410, 7020},   // Gallivanter
      {170, 210, 9.0f, 13.0f, 4680, 7380},   // Obey 7
      {190, 238, 10.8f, 15.0f, 4950, 7740},  // Benefactor 63
      {200, 250, 10.5f, 15.0f, 5220, 8100},  // Vigero
      {210, 262, 11.2f, 15.6f, 5490, 8550},  // Übermacht 5
      {220, 275, 11.5f, 16.0f, 5760, 9000},  // Übermacht 6
      {235, 292, 12.0f, 16.8f, 6030, 9450},  // Progen
      {245, 305, 12.3f, 17.2f, 6300, 9900},  // Pegassi Vacca
      {260, 325, 12.8f, 18.0f, 6570, 10440}, // Truffade Adder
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
