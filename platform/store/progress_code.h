#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/save_limits.h"
#include "platform/store/save_store.h"

namespace ot {

// The whole save as one line of text to carry to another device: every key with its type,
// packed, with a version and a checksum, in base32. A code is outside input: reading
// one checks everything before anything is handed on, by the same limits as a save file.
struct ProgressCode {
  static constexpr int kVersion = 1;
  static constexpr size_t kLongestString = SaveLimits::kLongestString;
  // Every key and string at its limit, with each entry's lengths and type.
  static constexpr size_t kLargestPayload = SaveLimits::kLargestSave + SaveLimits::kMostEntries * 16;
  // Magic, version, size, the payload packed as literals only (one byte per 128), checksum.
  static constexpr size_t kLargestBytes = 8 + kLargestPayload + (kLargestPayload + 127) / 128 + 4;
  // In base32, with room for a dash every four characters and a line end, as a code typed
  // by hand may have.
  static constexpr size_t kLongestCodeText = (kLargestBytes * 8 + 4) / 5 * 5 / 4 + 2;

  enum class Problem { None, NotACode, Damaged, NewerVersion };

  struct Read {
    Problem problem = Problem::None;
    std::vector<SaveEntry> entries;
    bool ok() const { return problem == Problem::None; }
  };

  static std::string write(const std::vector<SaveEntry>& entries);
  static Read read(std::string_view code);
  // What the player is told about a code that was refused.
  static std::string describe(Problem problem);
};

}  // namespace ot
