/*
 * Hands out pointers into its own vector, so a car found here must not be used after the catalogue
 * is destroyed or reassigned.
 */
#include "menu/car_catalogue.h"

#include <utility>

namespace ot::catalogue {

CarCatalogue::CarCatalogue(std::vector<CatalogueCar> cars) : cars_(std::move(cars)) {}

int CarCatalogue::count() const { return static_cast<int>(cars_.size()); }

const CatalogueCar* CarCatalogue::find(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return &cars_[static_cast<size_t>(index)];
}

}  // namespace ot::catalogue
