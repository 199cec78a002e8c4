#include "scenes/content/car_looks.h"

namespace ot {

const CarLook& carLook(int carIndex) {
  // length width hull ride | wheel r, w, base | cabin L, H, W, shift | nose tail | bed kit | colour
  static const std::array<CarLook, kCarCount> looks{{
      // 0 Karin: small hatchback, tall cabin, short nose
      {3.7f, 1.66f, 0.62f, 0.18f, 0.30f, 0.20f, 2.35f, 2.00f, 0.62f, 0.90f, -0.35f, 0.55f, 0.0f, false, true,
       {0.95f, 0.76f, 0.12f, 1}},
      // 1 Tailgater 6: family saloon
      {4.80f, 1.84f, 0.62f, 0.16f, 0.33f, 0.22f, 2.85f, 2.25f, 0.52f, 0.86f, -0.15f, 1.00f, 0.45f, false, true,
       {0.12f, 0.20f, 0.45f, 1}},
      // 2 Obey 3: compact sports saloon
      {4.55f, 1.82f, 0.58f, 0.14f, 0.34f, 0.23f, 2.75f, 1.95f, 0.48f, 0.84f, -0.20f, 1.10f, 0.40f, false, true,
       {0.85f, 0.87f, 0.90f, 1}},
      // 3 Gallivanter: high SUV with a long square cabin
      {4.90f, 1.98f, 0.86f, 0.30f, 0.42f, 0.28f, 2.90f, 2.95f, 0.72f, 0.92f, -0.35f, 0.70f, 0.0f, false, true,
       {0.15f, 0.35f, 0.20f, 1}},
      // 4 Obey 7: pickup truck, cab forward and an open bed
      {5.40f, 2.05f, 0.92f, 0.38f, 0.46f, 0.30f, 3.40f, 1.75f, 0.82f, 0.95f, 0.55f, 0.55f, 0.0f, true, true,
       {0.70f, 0.10f, 0.10f, 1}},
      // 5 Benefactor 63: long luxury saloon
      {5.10f, 1.92f, 0.66f, 0.17f, 0.36f, 0.24f, 3.05f, 2.50f, 0.55f, 0.86f, -0.15f, 1.20f, 0.60f, false, true,
       {0.08f, 0.08f, 0.10f, 1}},
      // 6 Vigero: muscle car, long bonnet, small cabin set back
      {5.00f, 1.95f, 0.62f, 0.15f, 0.36f, 0.28f, 2.90f, 1.75f, 0.46f, 0.82f, -0.55f, 1.60f, 0.80f, false, true,
       {0.92f, 0.40f, 0.05f, 1}},
      // 7 Übermacht 5: sleek coupe
      {4.70f, 1.86f, 0.62f, 0.13f, 0.35f, 0.24f, 2.80f, 1.85f, 0.46f, 0.82f, -0.30f, 1.20f, 1.00f, false, true,
       {0.20f, 0.45f, 0.85f, 1}},
      // 8 Übermacht 6: grand tourer, long fastback
      {4.95f, 1.90f, 0.64f, 0.13f, 0.36f, 0.25f, 2.95f, 2.05f, 0.45f, 0.82f, -0.25f, 1.30f, 1.25f, false, true,
       {0.40f, 0.42f, 0.45f, 1}},
      // 9 Progen: mid-engined supercar, narrow canopy
      {4.60f, 2.00f, 0.64f, 0.10f, 0.35f, 0.28f, 2.70f, 1.50f, 0.42f, 0.70f, -0.10f, 1.50f, 1.20f, false, true,
       {0.50f, 0.85f, 0.15f, 1}},
      // 10 Pegassi Vacca: flat wedge, no hood or spoiler kits
      {4.50f, 2.02f, 0.60f, 0.10f, 0.33f, 0.30f, 2.65f, 1.40f, 0.40f, 0.68f, 0.05f, 1.70f, 1.30f, false, false,
       {0.55f, 0.15f, 0.72f, 1}},
      // 11 Truffade Adder: hypercar, wide and low
      {4.45f, 2.08f, 0.62f, 0.10f, 0.34f, 0.31f, 2.72f, 1.40f, 0.42f, 0.70f, 0.00f, 1.50f, 1.40f, false, true,
       {0.55f, 0.02f, 0.12f, 1}},
  }};
  return looks[clampedCarIndex(carIndex)];
}

}  // namespace ot
