#pragma once
#include <cstdint>
#include <string>

namespace ot {

class SaveStore;

// Cash plus an amount, held inside the 32-bit range instead of wrapping to a negative balance.
int32_t addCash(int32_t cash, int64_t amount);

// The one way the game writes an amount of cash: "$ " and plain digits, "$ 2196".
std::string cashText(int64_t amount);

// The one way cash is paid or charged: the stored balance plus `amount`, clamped; returns it.
int32_t creditCash(SaveStore& prefs, int64_t amount);

}  // namespace ot
