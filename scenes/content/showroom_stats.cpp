/*
 * Looks up the lower and upper ends of a car's garage bars in a fixed table with one row per car.
 */
#include "scenes/content/showroom_stats.h"

#include <array>

#include "scenes/content/car_looks.h"

namespace ot {

const ShowroomStats& showroomStats(int carIndex) {
  // Rows are in car index order and columns follow the struct: speed, handling, brake, each as
  // minimum then maximum. Row 0 runs from 180 to 260 for speed.
  static const std::array<ShowroomStats, kCarCount> stats{{
      {180, 260, 6, 10, 3000, 5000},    // Karin
      {200, 280, 7, 11, 3500, 5500},    // Tailgater 6
      {220, 300, 8, 12, 4000, 6000},    // Obey 3
      {210, 290, 7, 12, 4500, 6500},    // Gallivanter
      {200, 280, 6, 11, 5000, 7000},    // Obey 7
      {240, 320, 9, 13, 5000, 7200},    // Benefactor 63
      {250, 330, 8, 13, 5200, 7400},    // Vigero
      {260, 345, 10, 15, 5500, 7800},   // Übermacht 5
      {270, 355, 11, 16, 6000, 8200},   // Übermacht 6
      {290, 380, 12, 17, 6500, 8800},   // Progen
      {300, 395, 13, 18, 7000, 9300},   // Pegassi Vacca
      {320, 420, 14, 20, 7500, 10000},  // Truffade Adder
  }};
  // The array does no range check of its own, so the index passes through clampedCarIndex first.
  return stats[clampedCarIndex(carIndex)];
}

}  // namespace ot
