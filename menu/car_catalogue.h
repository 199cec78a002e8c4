#pragma once
#include <array>
#include <string_view>

namespace ot::catalogue {

// One car of the garage. The price label and the amount charged are separate on purpose:
// some labels do not match what the purchase takes.
struct CatalogueCar {
  std::string_view name;
  std::string_view priceLabel;  // empty for the free car
  int price;                    // cash charged; 0 for the free car
};

inline constexpr int kCarCount = 12;

const std::array<CatalogueCar, kCarCount>& cars();

// A car index read from the save store or a console argument names a car only inside 0..11.
bool isCarIndex(int index);

}  // namespace ot::catalogue
