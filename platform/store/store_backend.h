#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/store/checkpoint_worker.h"
#include "platform/store/pref_table.h"
#include "platform/store/save_database.h"
#include "platform/store/save_file_lock.h"
#include "platform/store/snapshot_taker.h"

namespace ot {

enum class CommitOutcome {
  Written,
  // The worker was checkpointing: the keys go with a later frame, and the whole save went to
  // the put-off file meanwhile.
  Deferred,
  Failed,
};

// What stands behind a SaveStore: the database, and for a file the lock and the
// checkpoint worker.
class StoreBackend {
 public:
  explicit StoreBackend(std::unique_ptr<SaveDatabase> database);
  StoreBackend(std::unique_ptr<SaveFileLock> lock, std::unique_ptr<SaveDatabase> database,
               std::unique_ptr<CheckpointWorker> worker, std::unique_ptr<SnapshotTaker> snapshots);

  // Commits the changed keys of `prefs`. Never syncs on the calling thread; keeps the WAL in
  // bounds by asking the worker. Waits for a running checkpoint only when mayWait is set,
  // else defers.
  CommitOutcome write(const PrefTable& prefs, bool mayWait);
  // At opening: a save put off before the game was stopped becomes `prefs`, its keys marked
  // changed; true if there was one. Then settleTakenBack commits and syncs them at once.
  bool takeBackPutOff(PrefTable& prefs) const;
  bool settleTakenBack(const PrefTable& prefs);
  // Everything committed reaches the save file itself and the disk; returns when done.
  void sync();
  // Why the last write or the opening failed.
  const std::string& lastError() const { return error_.empty() ? database_->error() : error_; }
  // Null for the in-memory store, which has no file to copy.
  SnapshotTaker* snapshots() const { return snapshots_.get(); }

 private:
  CommitOutcome commit(const PrefTable& prefs, std::unique_lock<std::mutex> wal);
  CommitOutcome putOff(const PrefTable& prefs);
  CommitOutcome fail(std::string why);

  // Destroyed bottom-up: a snapshot ends and the worker stops before the database closes,
  // and the lock is released last.
  std::unique_ptr<SaveFileLock> lock_;
  std::unique_ptr<SaveDatabase> database_;
  std::unique_ptr<CheckpointWorker> worker_;
  std::unique_ptr<SnapshotTaker> snapshots_;
  // Set when a commit failed for a reason of the store's own rather than the database's.
  std::string error_;
};

}  // namespace ot
