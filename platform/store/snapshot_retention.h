#pragma once

#include <vector>

#include "platform/store/snapshot_time.h"

namespace ot {

// Which snapshots stay: the newest kNewestKept, and the newest of each of the last
// kDaysKept days (today and the six before), so a bad week still leaves a good day.
struct SnapshotRetention {
  static constexpr int kNewestKept = 5;
  static constexpr int kDaysKept = 7;

  // `taken` holds the snapshots' moments newest first, as they were taken, which after a
  // change of the clock is not the order of the moments. Returns the ones to delete.
  static std::vector<SnapshotTime> toDrop(const std::vector<SnapshotTime>& taken, SnapshotTime now);
};

}  // namespace ot
