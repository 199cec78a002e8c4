/*
 * Converts between bytes and text through a small bit buffer: new bits are shifted in at the low
 * end and finished groups, five bits for text or eight for bytes, are taken from the top of those
 * held.
 */
#include "platform/store/base32_text.h"

#include <cstdint>

namespace ot {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBits = 5;

int valueOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') return 0;
  if (c == 'I' || c == 'L') return 1;
  const size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string Base32Text::encode(std::string_view bytes) {
  std::string text;
  uint32_t buffer = 0;
  int held = 0;
  for (unsigned char byte : bytes) {
    buffer = (buffer << 8) | byte;
    held += 8;
    while (held >= kBits) {
      held -= kBits;
      text += kAlphabet[(buffer >> held) & 31];
    }
  }
  // The last group is filled up with zero bits on the right: the single byte 0xFF gives 11111 and
  // 11100, written "ZW".
  if (held > 0) text += kAlphabet[(buffer << (kBits - held)) & 31];
  return text;
}

std::optional<std::string> Base32Text::decode(std::string_view text) {
  std::string bytes;
  uint32_t buffer = 0;
  int held = 0;
  for (char c : text) {
    if (c == ' ' || c == '-' || c == '\n' || c == '\r' || c == '\t') continue;
    const int value = valueOf(c);
    if (value < 0) return std::nullopt;
    buffer = (buffer << kBits) | static_cast<uint32_t>(value);
    held += kBits;
    if (held >= 8) {
      held -= 8;
      bytes += static_cast<char>((buffer >> held) & 0xFF);
    }
  }
  // Fewer than 8 bits are left here, and encode only ever fills with zeros, so a set bit means the
  // text was altered.
  if ((buffer & ((1u << held) - 1)) != 0) return std::nullopt;
  return bytes;
}

}  // namespace ot
