/*
 * Walks the snapshots from newest to oldest, copying each one beside the save and checking the
 * copy until one loads. The snapshot itself is not opened for the check.
 */
#include "platform/store/snapshot_replacement.h"

#include <ctime>

#include "platform/store/loaded_save.h"
#include "platform/store/save_file_names.h"
#include "platform/store/save_file_quarantine.h"

namespace ot {

SnapshotReplacement SnapshotReplacement::find(const std::string& savePath, SnapshotTime now) {
  using State = SaveDatabase::State;
  const std::string copy = SaveFileNames::restoringPath(savePath);
  SnapshotReplacement found;
  for (const SnapshotFile& snapshot : SnapshotFiles::list(savePath)) {
    if (std::string why = DurableFiles::copy(snapshot.path, copy); !why.empty()) {
      found.failure = why;
      return found;
    }
    SaveFileProbe probe = SaveFileProbe::of(copy, SaveDatabase::kApplicationId);
    // An empty file would pass as a new save, but as a snapshot it has nothing to restore.
    if (probe.kind == SaveFileProbe::Kind::Fresh) probe = {SaveFileProbe::Kind::NotASave, "empty"};
    const State state = LoadedSave::of(copy, probe).state;
    if (state == State::Ready) {
      // The checked copy stays in place for the caller to use.
      found.snapshot = snapshot;
      return found;
    }
    DurableFiles::removeWithJournals(copy);
    // A check that could not be completed proves no damage, so the snapshot is not moved aside.
    if (state == State::Failed) {
      found.failure = "cannot check the snapshot " + snapshot.path;
      return found;
    }
    const SaveFileQuarantine aside = SaveFileQuarantine::moveAside(snapshot.path, now);
    found.skipped += "; skipped the damaged snapshot " + snapshot.path +
                     (aside.moved ? " (moved it to " + aside.destination + ")" : "");
  }
  return found;
}

}  // namespace ot
