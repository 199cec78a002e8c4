#pragma once
#include "menu/garage_prices.h"

namespace ot {

// The garage's price list: every item of a category costs the same, and every category
// of upgrade climbs the same steps.
GaragePrices garagePrices();

}  // namespace ot
