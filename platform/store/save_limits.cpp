/*
 * Checks one key or one value at a time; the limits on entry count and total size are not applied
 * here.
 */
#include "platform/store/save_limits.h"

#include <cmath>

namespace ot {

bool SaveLimits::isKeyName(std::string_view key) {
  if (key.empty() || key.size() > kLongestKey) return false;
  // Bytes above 127 fail whether char is signed or unsigned.
  for (char c : key)
    if (c <= ' ' || c > '~') return false;
  return true;
}

bool SaveLimits::isSoundValue(const PrefValue& value) {
  if (const float* real = std::get_if<float>(&value)) return std::isfinite(*real);
  if (const std::string* text = std::get_if<std::string>(&value)) return text->size() <= kLongestString;
  return true;
}

}  // namespace ot
