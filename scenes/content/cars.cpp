#include "scenes/content/cars.h"

#include <array>
#include <utility>
#include <vector>

namespace ot {
namespace {

// Each row: garage entry (name, price label, cash charged) | look (length width hull ride |
// wheel r, w, base | cabin L, H, W, shift | nose tail | bed kit | colour | tail pipes) | race (top speed
// stock, max | high-speed steer angle stock, max | brake torque stock, max) | showroom bars
// (speed min, max | handling min, max | brake min, max).
// clang-format off
constexpr auto kCars = std::to_array<CarContent>({
    // 0 Karin: small hatchback, tall cabin, short nose
    {{"Karin", "", 0},
     {3.7f, 1.66f, 0.62f, 0.18f, 0.30f, 0.20f, 2.35f, 2.00f, 0.62f, 0.90f, -0.35f, 0.55f, 0.0f, false, true,
      {0.95f, 0.76f, 0.12f, 1}, 1},
     {160, 200, 10.0f, 14.0f, 3600, 5760},
     {180, 260, 6, 10, 3000, 5000}},
    // 1 Tailgater 6: family saloon
    {{"Tailgater 6", "$ 25,000", 25000},
     {4.80f, 1.84f, 0.62f, 0.16f, 0.33f, 0.22f, 2.85f, 2.25f, 0.52f, 0.86f, -0.15f, 1.00f, 0.45f, false, true,
      {0.12f, 0.20f, 0.45f, 1}, 1},
     {170, 212, 10.2f, 14.3f, 3870, 6120},
     {200, 280, 7, 11, 3500, 5500}},
    // 2 Obey 3: compact sports saloon
    {{"Obey 3", "$ 38,000", 38000},
     {4.55f, 1.82f, 0.58f, 0.14f, 0.34f, 0.23f, 2.75f, 1.95f, 0.48f, 0.84f, -0.20f, 1.10f, 0.40f, false, true,
      {0.85f, 0.87f, 0.90f, 1}, 2},
     {180, 225, 10.5f, 14.6f, 4140, 6570},
     {220, 300, 8, 12, 4000, 6000}},
    // 3 Gallivanter: high SUV with a long square cabin
    {{"Gallivanter", "$ 50,000", 50000},
     {4.90f, 1.98f, 0.86f, 0.30f, 0.42f, 0.28f, 2.90f, 2.95f, 0.72f, 0.92f, -0.35f, 0.70f, 0.0f, false, true,
      {0.15f, 0.35f, 0.20f, 1}, 2},
     {175, 218, 9.5f, 13.5f, 4410, 7020},
     {210, 290, 7, 12, 4500, 6500}},
    // 4 Obey 7: pickup truck, cab forward and an open bed
    {{"Obey 7", "$ 65,000", 65000},
     {5.40f, 2.05f, 0.92f, 0.38f, 0.46f, 0.30f, 3.40f, 1.75f, 0.82f, 0.95f, 0.55f, 0.55f, 0.0f, true, true,
      {0.70f, 0.10f, 0.10f, 1}, 1},
     {170, 210, 9.0f, 13.0f, 4680, 7380},
     {200, 280, 6, 11, 5000, 7000}},
    // 5 Benefactor 63: long luxury saloon
    {{"Benefactor 63", "$ 80,000", 80000},
     {5.10f, 1.92f, 0.66f, 0.17f, 0.36f, 0.24f, 3.05f, 2.50f, 0.55f, 0.86f, -0.15f, 1.20f, 0.60f, false, true,
      {0.08f, 0.08f, 0.10f, 1}, 2},
     {190, 238, 10.8f, 15.0f, 4950, 7740},
     {240, 320, 9, 13, 5000, 7200}},
    // 6 Vigero: muscle car, long bonnet, small cabin set back
    {{"Vigero", "$ 98000", 98000},
     {5.00f, 1.95f, 0.62f, 0.15f, 0.36f, 0.28f, 2.90f, 1.75f, 0.46f, 0.82f, -0.55f, 1.60f, 0.80f, false, true,
      {0.92f, 0.40f, 0.05f, 1}, 4},
     {200, 250, 10.5f, 15.0f, 5220, 8100},
     {250, 330, 8, 13, 5200, 7400}},
    // 7 Übermacht 5: sleek coupe
    {{"\xC3\x9C" "bermacht 5", "$ 128,000", 128000},
     {4.70f, 1.86f, 0.62f, 0.13f, 0.35f, 0.24f, 2.80f, 1.85f, 0.46f, 0.82f, -0.30f, 1.20f, 1.00f, false, true,
      {0.20f, 0.45f, 0.85f, 1}, 2},
     {210, 262, 11.2f, 15.6f, 5490, 8550},
     {260, 345, 10, 15, 5500, 7800}},
    // 8 Übermacht 6: grand tourer, long fastback
    {{"\xC3\x9C" "bermacht 6", "$ 150,000", 150000},
     {4.95f, 1.90f, 0.64f, 0.13f, 0.36f, 0.25f, 2.95f, 2.05f, 0.45f, 0.82f, -0.25f, 1.30f, 1.25f, false, true,
      {0.40f, 0.42f, 0.45f, 1}, 2},
     {220, 275, 11.5f, 16.0f, 5760, 9000},
     {270, 355, 11, 16, 6000, 8200}},
    // 9 Progen: mid-engined supercar, narrow canopy
    {{"Progen", "$ 290,000", 209000},
     {4.60f, 2.00f, 0.64f, 0.10f, 0.35f, 0.28f, 2.70f, 1.50f, 0.42f, 0.70f, -0.10f, 1.50f, 1.20f, false, true,
      {0.50f, 0.85f, 0.15f, 1}, 2},
     {235, 292, 12.0f, 16.8f, 6030, 9450},
     {290, 380, 12, 17, 6500, 8800}},
    // 10 Pegassi Vacca: flat wedge, no hood or spoiler kits
    {{"Pegassi Vacca", "$ 350,000", 305000},
     {4.50f, 2.02f, 0.60f, 0.10f, 0.33f, 0.30f, 2.65f, 1.40f, 0.40f, 0.68f, 0.05f, 1.70f, 1.30f, false, false,
      {0.55f, 0.15f, 0.72f, 1}, 4},
     {245, 305, 12.3f, 17.2f, 6300, 9900},
     {300, 395, 13, 18, 7000, 9300}},
    // 11 Truffade Adder: hypercar, wide and low
    {{"Truffade Adder", "$ 400,000", 400000},
     {4.45f, 2.08f, 0.62f, 0.10f, 0.34f, 0.31f, 2.72f, 1.40f, 0.42f, 0.70f, 0.00f, 1.50f, 1.40f, false, true,
      {0.55f, 0.02f, 0.12f, 1}, 4},
     {260, 325, 12.8f, 18.0f, 6570, 10440},
     {320, 420, 14, 20, 7500, 10000}},
});
// clang-format on
static_assert(kCars.size() == kCarCount);

}  // namespace

const CarContent& carContent(int carIndex) {
  const bool inCatalogue = carIndex >= 0 && carIndex < kCarCount;
  return kCars[static_cast<size_t>(inCatalogue ? carIndex : 0)];
}

catalogue::CarCatalogue carCatalogue() {
  std::vector<catalogue::CatalogueCar> entries;
  entries.reserve(kCars.size());
  for (const CarContent& car : kCars) entries.push_back(car.catalogue);
  return catalogue::CarCatalogue(std::move(entries));
}

}  // namespace ot
