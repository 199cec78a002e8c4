/*
 * Builds a composite key in one string, reserving its full length first.
 */
#include "platform/definitions/save_keys.h"

#include <charconv>

namespace ot::keys {

std::string compose(std::string_view prefix, int number, std::string_view suffix) {
  // A 32-bit int takes at most 11 characters, sign included, so the conversion cannot run out of
  // room.
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
  (void)ec;
  std::string key;
  key.reserve(prefix.size() + static_cast<size_t>(end - digits) + suffix.size());
  key.append(prefix).append(digits, end).append(suffix);
  return key;
}

}  // namespace ot::keys
