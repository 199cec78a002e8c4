/*
 * Commits go to the database while the worker's WAL lock is held, and the lock is dropped before
 * the worker is told of the commit or asked to checkpoint. With no worker, as the first
 * constructor leaves it, writes go straight to the database and sync() does nothing.
 */
#include "platform/store/store_backend.h"

namespace ot {
namespace {

// About 1 MB of WAL with 4 KB pages: time to fold it back into the file.
constexpr int kCheckpointPages = 256;

}  // namespace

StoreBackend::StoreBackend(std::unique_ptr<SaveDatabase> database) : database_(std::move(database)) {}

StoreBackend::StoreBackend(std::unique_ptr<SaveFileLock> lock, std::unique_ptr<SaveDatabase> database,
                           std::unique_ptr<CheckpointWorker> worker, std::unique_ptr<SnapshotTaker> snapshots)
    : lock_(std::move(lock)),
      database_(std::move(database)),
      worker_(std::move(worker)),
      snapshots_(std::move(snapshots)) {}

CommitOutcome StoreBackend::write(const std::vector<PrefChange>& changes, bool mayWait) {
  if (!worker_) {
    return database_->write(changes) ? CommitOutcome::Written : CommitOutcome::Failed;
  }
  std::unique_lock wal = mayWait ? worker_->holdWal() : worker_->tryHoldWal();
  if (!wal) {
    return CommitOutcome::Deferred;
  }
  const bool written = database_->write(changes);
  wal.unlock();
  if (written) {
    worker_->noteCommit();
  }
  // Checked after a failed write too, so a WAL already at 256 pages still gets its checkpoint
  // request.
  if (database_->walPages() >= kCheckpointPages) {
    worker_->request(CheckpointMode::Passive);
  }
  return written ? CommitOutcome::Written : CommitOutcome::Failed;
}

void StoreBackend::sync() {
  if (worker_) {
    worker_->requestAndWait(CheckpointMode::Truncate);
  }
}

}  // namespace ot
