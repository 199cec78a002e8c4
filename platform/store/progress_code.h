#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/save_store.h"

namespace ot {

// The whole save as one line of text to carry to another device: every key with its type,
// packed, with a version and a checksum, in base32. A code is outside input: reading
// one checks everything before anything is handed on.
struct ProgressCode {
  static constexpr int kVersion = 1;
  static constexpr size_t kLongestKey = 64;
  // A daily run's ghost is one string key of up to a few hundred kilobytes.
  static constexpr size_t kLongestString = size_t{1} << 20;
  static constexpr size_t kMostEntries = 4096;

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
  // Printable ASCII without spaces, as every key the game writes is.
  static bool isKeyName(std::string_view key);
};

}  // namespace ot
