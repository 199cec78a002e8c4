#pragma once

#include <cstddef>
#include <string_view>

#include "platform/store/pref_value.h"

namespace ot {

// What a key and a value of the save may be, whether read from the save file or from a
// progress code: far above anything the game writes, so only damage or a crafted input
// falls outside.
struct SaveLimits {
  static constexpr size_t kLongestKey = 64;
  // A daily run's ghost is one string key of up to a few hundred kilobytes.
  static constexpr size_t kLongestString = size_t{1} << 20;
  static constexpr size_t kMostEntries = 1024;
  // Keys and strings together: two ghosts and the catalogue fit many times over.
  static constexpr size_t kLargestSave = size_t{4} << 20;

  // Printable ASCII without spaces, as every key the game writes is.
  static bool isKeyName(std::string_view key);
  // Floats are finite and strings within kLongestString; every int32 is a value.
  static bool isSoundValue(const PrefValue& value);
};

}  // namespace ot
