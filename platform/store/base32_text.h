#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ot {

// Crockford's base32: digits and capitals without I, L, O and U, so a code read aloud or
// typed by hand survives. Reading ignores case, spaces and dashes, and takes O for 0 and
// I or L for 1.
struct Base32Text {
  static std::string encode(std::string_view bytes);
  // Empty when a character is none of the alphabet's or the padding bits are not zero.
  static std::optional<std::string> decode(std::string_view text);
};

}  // namespace ot
