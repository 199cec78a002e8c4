/*
 * Lays a row out as bytes (identity, key, zero byte, type, value) and takes their CRC-32. The
 * layout is part of the file format: changing it makes rows already stored fail.
 */
#include "platform/store/pref_checksum.h"

#include <bit>
#include <cmath>
#include <string>

#include "platform/store/crc32.h"

namespace ot {
namespace {

void putUint32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

uint32_t prefChecksum(int64_t saveIdentity, std::string_view key, const PrefValue& value) {
  std::string bytes;
  putUint32(bytes, static_cast<uint32_t>(static_cast<uint64_t>(saveIdentity) >> 32));
  putUint32(bytes, static_cast<uint32_t>(saveIdentity));
  bytes += key;
  bytes += '\0';
  // Without the type byte, the integer 0 and the float 0.0 would give the same bytes.
  bytes += static_cast<char>(value.index());
  if (const auto* number = std::get_if<int32_t>(&value)) {
    putUint32(bytes, static_cast<uint32_t>(*number));
  } else if (const auto* real = std::get_if<float>(&value)) {
    putUint32(bytes, std::isnan(*real) ? 0x7FC00000u : std::bit_cast<uint32_t>(*real));
  } else {
    bytes += std::get<std::string>(value);
  }
  return crc32Of(bytes);
}

}  // namespace ot
