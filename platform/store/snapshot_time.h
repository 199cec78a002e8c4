#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ot {

// A local wall-clock moment with no zone, counted as if it were UTC: the game's clock
// (which a test may set) decides it, and it only ever names and orders snapshots.
using SnapshotTime = std::chrono::sys_seconds;

// "20261223-090000": sorts as the moments do.
std::string snapshotStamp(SnapshotTime time);
// Accepts only what snapshotStamp writes.
std::optional<SnapshotTime> parseSnapshotStamp(std::string_view text);
// The machine's local time.
SnapshotTime systemLocalNow();

}  // namespace ot
