#pragma once
#include "menu/car_catalogue.h"
#include "scenes/content/car_looks.h"
#include "scenes/content/car_performance.h"
#include "scenes/content/showroom_stats.h"

namespace ot {

// Everything the game knows of one car: its garage entry, its shape, how it drives in the
// race and its showroom bars. The garage, the showroom and the race director all index
// cars by their row here.
struct CarContent {
  catalogue::CatalogueCar catalogue;
  CarLook look;
  CarPerformance performance;
  ShowroomStats showroom;
};

inline constexpr int kCarCount = 12;

// Car 0..11 in catalogue order; an index outside the catalogue gives car 0, never a read
// out of bounds.
const CarContent& carContent(int carIndex);

// The garage entries of all cars, for the menu scene to hand to MenuScript.
catalogue::CarCatalogue carCatalogue();

}  // namespace ot
