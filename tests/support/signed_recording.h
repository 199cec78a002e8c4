#pragma once
#include <cstdint>
#include <string>

#include "daily/base64.h"

namespace ot::test {

// Re-signs a recording's bytes after a change, as a forger (or another version of the game)
// would, so the change gets past the checksum to the decoder; returns the recording's text.
inline std::string signedText(std::string bytes) {
  bytes.resize(bytes.size() - 4);
  uint32_t crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    crc ^= static_cast<uint8_t>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  crc = ~crc;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((crc >> (8 * i)) & 0xff));
  return daily::toBase64(bytes);
}

}  // namespace ot::test
