/*
 * Does cash sums in 64 bits and clamps them, then reads, changes and writes back the stored
 * balance.
 */
#include "save/cash.h"

#include <algorithm>
#include <limits>

#include "platform/definitions/save_keys.h"
#include "platform/store/save_store.h"

namespace ot {

int32_t addCash(int32_t cash, int64_t amount) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  // Widened first, 2147483600 + 100 gives 2147483700 and clamps to 2147483647; a 32-bit sum would
  // overflow.
  return static_cast<int32_t>(std::clamp(static_cast<int64_t>(cash) + amount, kMin, kMax));
}

int32_t creditCash(SaveStore& prefs, int64_t amount) {
  const int32_t cash = addCash(prefs.getInt(keys::kCurrency), amount);
  prefs.setInt(keys::kCurrency, cash);
  return cash;
}

std::string cashText(int64_t amount) { return "$ " + std::to_string(amount); }

}  // namespace ot
