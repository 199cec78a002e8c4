#pragma once

#include <cstdint>
#include <string_view>

#include "platform/store/pref_value.h"

namespace ot {

// The checksum each row of the save carries over its key, type and value: SQLite keeps
// none of its own, so a flipped bit in a key or a value would otherwise read as progress.
// It covers the save's own identity too, so rows of another save (a WAL of its own placed
// beside this one) do not pass. Every NaN counts as one, as the file keeps no NaN's bits.
uint32_t prefChecksum(int64_t saveIdentity, std::string_view key, const PrefValue& value);

}  // namespace ot
