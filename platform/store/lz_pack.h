#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ot {

// A small LZ77 packer for progress codes, whose keys repeat the same words ("CAR",
// "LEVEL", "SPEED"): a stream of literal runs and back references. Our own, so every build
// (the browser's too) packs alike with no library.
//   0x00..0x7F  then 1..128 literal bytes
//   0x80..0xFF  a copy of 3..130 bytes from 1..65535 bytes back (two bytes, high first)
struct LzPack {
  static std::string pack(std::string_view bytes);
  // Empty unless the stream is well formed and unpacks to exactly `size` bytes.
  static std::optional<std::string> unpack(std::string_view packed, size_t size);
};

}  // namespace ot
