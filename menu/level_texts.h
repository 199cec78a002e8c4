#pragma once
#include <array>
#include <string>

namespace ot {

inline constexpr int kLevelCount = 40;

// The target text of every level; position = level - 1.
const std::array<std::string, kLevelCount>& levelTargetTexts();

}  // namespace ot
