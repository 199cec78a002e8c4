/*
 * Packs in one greedy pass: a hash table holds the latest tried position for each slot, a long
 * enough match there becomes a back reference, and the bytes between matches are written as
 * literal runs. Unpacking replays the tokens against its own output, checking each against the
 * input left and the size promised before it copies.
 */
#include "platform/store/lz_pack.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ot {
namespace {

constexpr size_t kShortestCopy = 3;
constexpr size_t kLongestCopy = 130;
constexpr size_t kLongestRun = 128;
constexpr size_t kFarthest = 65535;
constexpr size_t kHashSize = 1 << 12;

// Reads three bytes, so the caller must have that many left from `at`. The top 12 bits of the
// 32-bit product pick one of the 4096 slots.
size_t hashAt(std::string_view bytes, size_t at) {
  const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return ((b(0) << 16 | b(1) << 8 | b(2)) * 2654435761u >> 20) & (kHashSize - 1);
}

// The match may run on past `at` itself, so "aaaaa" packs as one literal and a copy of 4 from 1
// back.
size_t matchLength(std::string_view bytes, size_t from, size_t at) {
  size_t length = 0;
  while (at + length < bytes.size() && length < kLongestCopy && bytes[from + length] == bytes[at + length]) ++length;
  return length;
}

void flushLiterals(std::string& out, std::string_view bytes, size_t from, size_t to) {
  while (from < to) {
    const size_t run = std::min(kLongestRun, to - from);
    out += static_cast<char>(run - 1);
    out.append(bytes.substr(from, run));
    from += run;
  }
}

}  // namespace

std::string LzPack::pack(std::string_view bytes) {
  std::string out;
  std::vector<size_t> last(kHashSize, SIZE_MAX);
  size_t literalsFrom = 0;
  size_t at = 0;
  while (at + kShortestCopy <= bytes.size()) {
    const size_t hash = hashAt(bytes, at);
    // Different bytes can share a slot, so the candidate is only a hint; matchLength compares the
    // real bytes.
    const size_t candidate = last[hash];
    last[hash] = at;
    const size_t length = candidate != SIZE_MAX && at - candidate <= kFarthest ? matchLength(bytes, candidate, at) : 0;
    if (length < kShortestCopy) {
      ++at;
      continue;
    }
    flushLiterals(out, bytes, literalsFrom, at);
    const size_t distance = at - candidate;
    // Lengths 3..130 are stored as 0..127 under the top bit: a copy of 10 bytes writes 0x87.
    out += static_cast<char>(0x80 | (length - kShortestCopy));
    out += static_cast<char>(distance >> 8);
    out += static_cast<char>(distance & 0xFF);
    at += length;
    literalsFrom = at;
  }
  flushLiterals(out, bytes, literalsFrom, bytes.size());
  return out;
}

std::optional<std::string> LzPack::unpack(std::string_view packed, size_t size) {
  std::string out;
  out.reserve(size);
  size_t at = 0;
  while (at < packed.size()) {
    const auto token = static_cast<unsigned char>(packed[at++]);
    if (token < 0x80) {
      const size_t run = size_t{token} + 1;
      // `at` never passes the end of the input, so the subtraction cannot wrap.
      if (packed.size() - at < run || out.size() + run > size) return std::nullopt;
      out.append(packed.substr(at, run));
      at += run;
      continue;
    }
    if (packed.size() - at < 2) return std::nullopt;
    const size_t length = size_t{token & 0x7Fu} + kShortestCopy;
    const size_t distance =
        size_t{static_cast<unsigned char>(packed[at])} << 8 | static_cast<unsigned char>(packed[at + 1]);
    at += 2;
    if (distance == 0 || distance > out.size() || out.size() + length > size) return std::nullopt;
    // Byte by byte: a copy may overlap what it writes (a run of one repeated byte).
    for (size_t i = 0; i < length; ++i) out += out[out.size() - distance];
  }
  if (out.size() != size) return std::nullopt;
  return out;
}

}  // namespace ot
