#pragma once
#include <string_view>

namespace ot {

// Why the garage refused a purchase, shown for a moment on its timed message label.
inline constexpr std::string_view kNotEnoughCash = "Not enough cash.";
inline constexpr std::string_view kTopLevelReached = "This upgrade is already at level 5.";

}  // namespace ot
