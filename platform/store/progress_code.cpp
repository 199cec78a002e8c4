/*
 * Turns save entries into a code a player can type, and back. The bytes are the magic, a version,
 * the payload's unpacked size, the packed payload and a CRC-32 over all before it, the whole then
 * written in base32. Reading checks from the outside in: base32, magic, checksum, version,
 * unpacking and then the fields, so a later step can rely on what an earlier one has proved. It
 * returns all the entries or none.
 */
#include "platform/store/progress_code.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>

#include "platform/store/base32_text.h"
#include "platform/store/crc32.h"
#include "platform/store/lz_pack.h"

namespace ot {
namespace {

constexpr std::string_view kMagic = "OTP";
// Magic, version and unpacked size: 8 bytes.
constexpr size_t kHeaderSize = 3 + 1 + 4;
constexpr size_t kChecksumSize = 4;

void putUint32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The cast to unsigned keeps a byte such as 0xFF from sign-extending over the bits already read.
// The caller makes sure four bytes are there.
uint32_t getUint32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Seven bits a byte, low ones first, with the top bit set while more follow: 300 becomes 0xAC
// 0x02.
void putVarint(std::string& out, uint64_t value) {
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
}

std::string payloadOf(const std::vector<SaveEntry>& entries) {
  std::string out;
  putVarint(out, entries.size());
  for (const SaveEntry& entry : entries) {
    putVarint(out, entry.key.size());
    out += entry.key;
    out += static_cast<char>(entry.value.index());
    if (const auto* number = std::get_if<int32_t>(&entry.value)) {
      putUint32(out, static_cast<uint32_t>(*number));
    } else if (const auto* real = std::get_if<float>(&entry.value)) {
      putUint32(out, std::bit_cast<uint32_t>(*real));
    } else {
      const std::string& text = std::get<std::string>(entry.value);
      putVarint(out, text.size());
      out += text;
    }
  }
  return out;
}

std::optional<std::string> uncompressed(std::string_view data, uint32_t rawSize) {
  // The size is checked before unpacking, so a made-up one cannot ask for a huge result.
  if (rawSize > ProgressCode::kLargestPayload) return std::nullopt;
  return LzPack::unpack(data, rawSize);
}

// Reads the payload field by field; any field out of bounds or out of its limits fails all.
class PayloadReader {
 public:
  explicit PayloadReader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::vector<SaveEntry>> entries() {
    const std::optional<uint64_t> count = varint();
    if (!count || *count > SaveLimits::kMostEntries) return std::nullopt;
    std::vector<SaveEntry> all;
    std::set<std::string, std::less<>> seen;
    for (uint64_t i = 0; i < *count; ++i) {
      std::optional<SaveEntry> entry = nextEntry();
      // A repeated key fails the whole code rather than letting one value overwrite the other.
      if (!entry || !seen.insert(entry->key).second || !withinTotal(*entry)) return std::nullopt;
      all.push_back(std::move(*entry));
    }
    // Bytes left over after the last entry mean the payload is malformed.
    if (at_ != bytes_.size()) return std::nullopt;
    return all;
  }

 private:
  std::optional<SaveEntry> nextEntry() {
    std::optional<std::string> key = text(SaveLimits::kLongestKey);
    if (!key || !SaveLimits::isKeyName(*key) || at_ >= bytes_.size()) return std::nullopt;
    const auto type = static_cast<unsigned char>(bytes_[at_++]);
    std::optional<PrefValue> value = valueOf(type);
    if (!value || !SaveLimits::isSoundValue(*value)) return std::nullopt;
    return SaveEntry{std::move(*key), std::move(*value)};
  }

  std::optional<PrefValue> valueOf(unsigned char type) {
    switch (type) {
      case static_cast<int>(PrefType::Int):
        if (auto bits = word()) return PrefValue(static_cast<int32_t>(*bits));
        return std::nullopt;
      case static_cast<int>(PrefType::Float):
        if (auto bits = word()) return PrefValue(std::bit_cast<float>(*bits));
        return std::nullopt;
      case static_cast<int>(PrefType::String):
        if (auto value = text(ProgressCode::kLongestString)) return PrefValue(std::move(*value));
        return std::nullopt;
      // The length of an unknown type is unknown too, so the reader could not find the next entry.
      default: return std::nullopt;
    }
  }

  bool withinTotal(const SaveEntry& entry) {
    // Only keys and strings count towards the total; a number's four bytes do not.
    total_ += entry.key.size();
    if (const auto* text = std::get_if<std::string>(&entry.value)) total_ += text->size();
    return total_ <= SaveLimits::kLargestSave;
  }

  std::optional<uint32_t> word() {
    // at_ never passes the end, so the subtraction cannot wrap below zero.
    if (bytes_.size() - at_ < 4) return std::nullopt;
    const uint32_t value = getUint32(bytes_, at_);
    at_ += 4;
    return value;
  }

  std::optional<std::string> text(size_t longest) {
    const std::optional<uint64_t> size = varint();
    if (!size || *size > longest || bytes_.size() - at_ < *size) return std::nullopt;
    std::string value(bytes_.substr(at_, *size));
    at_ += *size;
    return value;
  }

  std::optional<uint64_t> varint() {
    uint64_t value = 0;
    // Five bytes at most (shifts 0 to 28), enough for any 32-bit number; a longer or cut-off one
    // fails.
    for (int shift = 0; shift < 35 && at_ < bytes_.size(); shift += 7) {
      const auto byte = static_cast<unsigned char>(bytes_[at_++]);
      value |= uint64_t{byte & 0x7Fu} << shift;
      if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
  }

  std::string_view bytes_;
  size_t at_ = 0;
  size_t total_ = 0;
};

}  // namespace

std::string ProgressCode::write(const std::vector<SaveEntry>& entries) {
  const std::string raw = payloadOf(entries);
  std::string bytes(kMagic);
  bytes += static_cast<char>(kVersion);
  putUint32(bytes, static_cast<uint32_t>(raw.size()));
  bytes += LzPack::pack(raw);
  // The checksum is taken before its own bytes are appended, so it covers the header and the
  // packed payload.
  putUint32(bytes, crc32Of(bytes));
  return Base32Text::encode(bytes);
}

ProgressCode::Read ProgressCode::read(std::string_view code) {
  const std::optional<std::string> bytes = Base32Text::decode(code);
  // At least 12 bytes must be there, so the fixed offsets read below are all in range.
  if (!bytes || bytes->size() < kHeaderSize + kChecksumSize || !bytes->starts_with(kMagic)) {
    return {Problem::NotACode, {}};
  }
  const std::string_view all(*bytes);
  const size_t body = all.size() - kChecksumSize;
  // The checksum comes before the version, so a damaged version byte reads as Damaged, not as
  // NewerVersion.
  if (crc32Of(all.substr(0, body)) != getUint32(all, body)) return {Problem::Damaged, {}};
  // No code was ever written with another version than this one.
  const auto version = static_cast<unsigned char>(all[kMagic.size()]);
  if (version > kVersion) return {Problem::NewerVersion, {}};
  if (version < kVersion) return {Problem::NotACode, {}};
  const std::optional<std::string> raw =
      uncompressed(all.substr(kHeaderSize, body - kHeaderSize), getUint32(all, kMagic.size() + 1));
  // raw outlives the reader, which only views it; the entries own copies of their text.
  std::optional<std::vector<SaveEntry>> entries = raw ? PayloadReader(*raw).entries() : std::nullopt;
  if (!entries) return {Problem::Damaged, {}};
  return {Problem::None, std::move(*entries)};
}

std::string ProgressCode::describe(Problem problem) {
  switch (problem) {
    case Problem::None: return {};
    case Problem::NotACode: return "That is not an Overtake progress code.";
    case Problem::Damaged: return "That progress code is damaged. Copy it again.";
    case Problem::NewerVersion: return "That progress code is from a newer version of Overtake.";
  }
  return {};
}

}  // namespace ot
