#pragma once
#include <string_view>
#include <vector>

namespace ot::catalogue {

// One car of the garage. The price label and the amount charged are separate on purpose:
// some labels do not match what the purchase takes.
struct CatalogueCar {
  std::string_view name;
  std::string_view priceLabel;  // empty for the free car
  int price;                    // cash charged; 0 for the free car
};

// The garage's cars in catalogue order, handed to the menu by its scene.
class CarCatalogue {
 public:
  CarCatalogue() = default;
  explicit CarCatalogue(std::vector<CatalogueCar> cars);

  int count() const;
  // Null outside 0..count − 1: a car index read from the save store or a console argument
  // names a car only inside the catalogue.
  const CatalogueCar* find(int index) const;

 private:
  std::vector<CatalogueCar> cars_;
};

}  // namespace ot::catalogue
