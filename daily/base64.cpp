/*
 * Converts between bytes and base64 text, three bytes to four characters, by collecting 24 bits at
 * a time in an integer. The decoder accepts a single spelling for each byte string and refuses
 * everything else.
 */
#include "daily/base64.h"

#include <cstdint>

namespace ot::daily {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for '=' as well, so padding anywhere but the end is refused.
int digitOf(char c) {
  size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

// A group of n bytes yields n + 1 digits, then '='. The single byte 0x41 becomes 0x410000, whose
// first two digits are both 16, giving "QQ==".
std::string toBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t at = 0; at < bytes.size(); at += 3) {
    size_t have = std::min<size_t>(3, bytes.size() - at);
    uint32_t group = 0;
    // The cast keeps bytes of 0x80 and above from sign-extending over the rest of the group.
    for (size_t i = 0; i < 3; ++i) group = (group << 8) | (i < have ? static_cast<uint8_t>(bytes[at + i]) : 0u);
    for (size_t i = 0; i < 4; ++i) out.push_back(i <= have ? kAlphabet[(group >> (18 - 6 * i)) & 0x3f] : '=');
  }
  return out;
}

// Empty text gives an empty string, not nullopt. "QR==" is refused because its second digit, 17,
// leaves a bit set below the one byte it carries.
std::optional<std::string> fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t at = 0; at < text.size(); at += 4) {
    bool last = at + 4 == text.size();
    size_t padding = last ? (text[at + 3] == '=') + (text[at + 2] == '=') : 0;
    // Refuses "QQ=A", where '=' is followed by a digit.
    if (padding == 1 && text[at + 2] == '=') return std::nullopt;
    uint32_t group = 0;
    for (size_t i = 0; i < 4; ++i) {
      int digit = i < 4 - padding ? digitOf(text[at + i]) : 0;
      if (digit < 0) return std::nullopt;
      group = (group << 6) | static_cast<uint32_t>(digit);
    }
    for (size_t i = 0; i < 3 - padding; ++i) out.push_back(static_cast<char>((group >> (16 - 8 * i)) & 0xff));
    // Bits beyond the last byte must be zero, or two texts would read as one recording.
    if (padding > 0 && (group & ((1u << (8 * padding)) - 1)) != 0) return std::nullopt;
  }
  return out;
}

}  // namespace ot::daily
