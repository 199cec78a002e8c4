#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/store/pref_value.h"

namespace ot {

// Lets the maps find a key from a std::string, string_view or literal without building a
// temporary std::string.
struct PrefKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

// One key that changed since the last save; a null value means the key was deleted.
struct PrefChange {
  std::string_view key;
  const PrefValue* value;
};

// The in-memory copy of every key: all reads are served from here, and it remembers which
// keys changed so a commit writes only those.
class PrefTable {
 public:
  const PrefValue* find(std::string_view key) const;
  // T is int32_t, float or std::string; writing the value a key already holds changes nothing.
  template <typename T>
  void set(const std::string& key, const T& value);
  void erase(const std::string& key);
  void load(std::string key, PrefValue value);
  std::vector<std::string> sortedKeys() const;

  bool hasChanges() const { return !changed_.empty(); }
  std::vector<PrefChange> changes() const;
  void markSaved() { changed_.clear(); }

 private:
  void markChanged(const std::string& key);

  std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>> values_;
  std::unordered_set<std::string, PrefKeyHash, std::equal_to<>> changed_;
};

}  // namespace ot
