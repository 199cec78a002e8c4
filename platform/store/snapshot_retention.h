#pragma once

#include <vector>

#include "platform/store/snapshot_time.h"

namespace ot {

// Which snapshots stay: the newest kNewestKept, and the newest of each of the last
// kDaysKept days (today and the six before), so a bad week still leaves a good day.
struct SnapshotRetention {
  static constexpr int kNewestKept = 5;
  static constexpr int kDaysKept = 7;

  // The moments of the snapshots to delete, newest first.
  static std::vector<SnapshotTime> toDrop(std::vector<SnapshotTime> taken, SnapshotTime now);
};

}  // namespace ot
