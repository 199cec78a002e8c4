#pragma once

#include <string>

#include "platform/store/snapshot_time.h"

namespace ot {

// A WAL left by a killed run is replayed only if the save then reads as sound: one whose
// rows do not pass (another save's, put beside this one, or a damaged one) while the save
// alone does is set aside, and the save opens as it was at its last checkpoint. Both are
// tried on copies, so nothing is replayed into the save before it is known to belong.
struct ForeignWalCheck {
  static ForeignWalCheck run(const std::string& savePath, SnapshotTime now);

  // An I/O error on the way: the save is not to be opened.
  std::string failure;
  // Set when the WAL was set aside, for the log.
  std::string message;
};

}  // namespace ot
