#pragma once

#include "platform/engine/date_stamp.h"
#include "platform/store/snapshot_time.h"

namespace ot {

// The game's clock names snapshots, and a snapshot's moment is shown in the game's dates.
SnapshotTime snapshotTimeOf(const LocalDateTime& time);
LocalDateTime localTimeOf(SnapshotTime time);

}  // namespace ot
