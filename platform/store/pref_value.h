#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace ot {

// The order matches the variant's alternatives and the number stored in the save file.
enum class PrefType { Int = 0, Float = 1, String = 2 };

using PrefValue = std::variant<int32_t, float, std::string>;

inline PrefType prefTypeOf(const PrefValue& value) { return static_cast<PrefType>(value.index()); }

// Floats compare by bits so that writing -0.0 over 0.0 still reaches the file.
template <typename T>
bool samePrefValue(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
  } else {
    return a == b;
  }
}

}  // namespace ot
