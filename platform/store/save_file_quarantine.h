#pragma once

#include <string>

#include "platform/store/snapshot_time.h"

namespace ot {

// Moves an unreadable save aside as "<name>.corrupt-YYYYMMDD-HHMMSS" by the game's clock, as
// its snapshots are named (plus "-N" if that name is taken), never replacing an existing
// file, so its bytes can still be rescued.
struct SaveFileQuarantine {
  static SaveFileQuarantine moveAside(const std::string& path, SnapshotTime now);

  bool moved = false;
  std::string destination;
  std::string error;
};

}  // namespace ot
