/*
 * Returns the fixed price table. Each item row holds its price twice, as a number and as label
 * text, so change both together.
 */
#include "scenes/content/garage_prices.h"

namespace ot {

GaragePrices garagePrices() {
  return {
      .items = {{ItemCategory::Spoiler, 200, "BUY FOR $ 200"},
                {ItemCategory::Neon, 100, "BUY FOR $ 100"},
                {ItemCategory::Hood, 150, "BUY FOR $ 150"},
                {ItemCategory::Paint, 80, "BUY FOR $ 80"},
                {ItemCategory::Rim, 250, "BUY FOR $ 250"}},
      .upgradeSteps = {100, 200, 500, 1000},
  };
}

}  // namespace ot
