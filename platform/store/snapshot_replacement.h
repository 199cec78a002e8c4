#pragma once

#include <optional>
#include <string>

#include "platform/store/snapshot_files.h"

namespace ot {

// The snapshot to put in a save's place, already copied beside it (SaveFileNames'
// restoring path) and checked there as any save is. An empty or damaged snapshot is set
// aside on the way, so it is never tried again nor counted among the ones kept.
struct SnapshotReplacement {
  static SnapshotReplacement find(const std::string& savePath, SnapshotTime now);

  std::optional<SnapshotFile> snapshot;
  // The damaged snapshots passed over, for the log.
  std::string skipped;
  // An I/O error that ended the search: nothing may be changed then.
  std::string failure;
};

}  // namespace ot
