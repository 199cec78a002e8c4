#include "menu/car_catalogue.h"

namespace ot::catalogue {

const std::array<CatalogueCar, kCarCount>& cars() {
  static const std::array<CatalogueCar, kCarCount> table{{
      {"Karin", "", 0},
      {"Tailgater 6", "$ 25,000", 25000},
      {"Obey 3", "$ 38,000", 38000},
      {"Gallivanter", "$ 50,000", 50000},
      {"Obey 7", "$ 65,000", 65000},
      {"Benefactor 63", "$ 80,000", 80000},
      {"Vigero", "$ 98000", 98000},
      {"\xC3\x9C" "bermacht 5", "$ 128,000", 128000},
      {"\xC3\x9C" "bermacht 6", "$ 150,000", 150000},
      {"Progen", "$ 290,000", 209000},
      {"Pegassi Vacca", "$ 350,000", 305000},
      {"Truffade Adder", "$ 400,000", 400000},
  }};
  return table;
}

bool isCarIndex(int index) { return index >= 0 && index < kCarCount; }

}  // namespace ot::catalogue
