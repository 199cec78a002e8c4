/*
 * Keeps the values in one map and the keys touched since the last save in a set beside it. Setting
 * and erasing mark a key, loading does not, and changes() pairs each marked key with its present
 * value. Those pairs point into the table, so use them before it is modified or marked saved.
 */
#include "platform/store/pref_table.h"

#include <algorithm>

namespace ot {

const PrefValue* PrefTable::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

template <typename T>
void PrefTable::set(const std::string& key, const T& value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, value);
  } else if (const T* held = std::get_if<T>(&it->second); held && samePrefValue(*held, value)) {
    return;
  } else {
    it->second = value;
  }
  markChanged(key);
}

// The template's body is in this source file, so the types callers may use are instantiated here.
template void PrefTable::set<int32_t>(const std::string&, const int32_t&);
template void PrefTable::set<float>(const std::string&, const float&);
template void PrefTable::set<std::string>(const std::string&, const std::string&);

void PrefTable::erase(const std::string& key) {
  if (values_.erase(key) > 0) {
    markChanged(key);
  }
}

void PrefTable::load(std::string key, PrefValue value) { values_.insert_or_assign(std::move(key), std::move(value)); }

std::vector<std::string> PrefTable::sortedKeys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) {
    keys.push_back(entry.first);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::vector<PrefChange> PrefTable::changes() const {
  std::vector<PrefChange> changes;
  changes.reserve(changed_.size());
  for (const std::string& key : changed_) {
    changes.push_back({key, find(key)});
  }
  return changes;
}

void PrefTable::markChanged(const std::string& key) {
  if (!changed_.contains(key)) {
    changed_.insert(key);
  }
}

}  // namespace ot
