/*
 * Splits the catalogue's top speeds into a base list and a gain list, both indexed by car.
 */
#include "scenes/content/car_performance.h"

#include "scenes/content/cars.h"

namespace ot {

std::vector<float> baseTopSpeeds() {
  std::vector<float> base;
  base.reserve(kCarCount);
  for (int car = 0; car < kCarCount; ++car) base.push_back(carContent(car).performance.stockTopSpeed);
  return base;
}

std::vector<float> topSpeedRanges() {
  std::vector<float> range;
  for (int car = 0; car < kCarCount; ++car) {
    const CarPerformance& performance = carContent(car).performance;
    // Car 0 gives 200 - 160 = 40, so each of the five engine levels adds 8 km/h.
    range.push_back(performance.maxTopSpeed - performance.stockTopSpeed);
  }
  return range;
}

}  // namespace ot
