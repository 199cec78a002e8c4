#include "platform/store/store_backend.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <variant>

namespace ot {

StoreBackend::StoreBackend(std::unique_ptr<SaveDatabase> database) : database_(std::move(database)) {}

StoreBackend::StoreBackend(std::unique_ptr<SaveFileLock> lock, std::unique_ptr<SaveDatabase> database,
                           std::unique_ptr<CheckpointWorker> worker, std::unique_ptr<SnapshotTaker> snapshots)
    : lock_(std::move(lock)),
      database_(std::move(database)),
      worker_(std::move(worker)),
      snapshots_(std::move(snapshots)) {}

CommitOutcome StoreBackend::write(const PrefTable& prefs, bool mayWait) {
  if (!worker_) {
    return database_->write(prefs.changes()) ? CommitOutcome::Written : fail(database_->error());
  }
  // A flush folds a WAL at its bound back first, so even it adds no more than one commit.
  if (mayWait && worker_->atBound()) {
    worker_->requestAndWait(CheckpointMode::Passive);
  }
  std::unique_lock wal = mayWait ? worker_->holdWal() : worker_->tryHoldWal();
  return wal ? commit(prefs, std::move(wal)) : putOff(prefs);
}

// The put-off file is emptied and the WAL's size noted before the guard goes, so neither
// crosses a checkpoint that syncs the file or starts the WAL over.
CommitOutcome StoreBackend::commit(const PrefTable& prefs, std::unique_lock<std::mutex> wal) {
  if (!database_->write(prefs.changes())) {
    return fail(database_->error());
  }
  worker_->putOff().clear();
  worker_->noteCommit(database_->walPages());
  wal.unlock();
  if (database_->walPages() >= CheckpointWorker::kCheckpointPages) {
    worker_->request(CheckpointMode::Passive);
  }
  return CommitOutcome::Written;
}

CommitOutcome StoreBackend::putOff(const PrefTable& prefs) {
  if (!worker_->putOff().write(prefs)) {
    return fail(std::string("cannot keep the changed keys beside the save: ") + std::strerror(errno));
  }
  if (worker_->stuckAtBound()) {
    return fail("the save's journal is full and cannot be folded back into the save");
  }
  return CommitOutcome::Deferred;
}

CommitOutcome StoreBackend::fail(std::string why) {
  error_ = std::move(why);
  return CommitOutcome::Failed;
}

bool StoreBackend::takeBackPutOff(PrefTable& prefs) const {
  if (!worker_) {
    return false;
  }
  const std::optional<PutOffFile::Entries> saved = worker_->putOff().read();
  if (!saved) {
    return false;
  }
  std::unordered_set<std::string_view> kept;
  for (const auto& entry : *saved) {
    kept.insert(entry.first);
    std::visit([&](const auto& held) { prefs.set(entry.first, held); }, entry.second);
  }
  for (const std::string& key : prefs.sortedKeys()) {
    if (!kept.contains(key)) {
      prefs.erase(key);
    }
  }
  return true;
}

// The save taken back was on disk, so it reaches the synced WAL before the put-off file
// goes: emptied first, a power cut in between could lose it after all. The worker's first
// job comes before the commit, so this thread never writes a fresh WAL's header.
bool StoreBackend::settleTakenBack(const PrefTable& prefs) {
  worker_->requestAndWait(CheckpointMode::Passive);
  std::unique_lock wal = worker_->holdWal();
  if (!database_->write(prefs.changes())) {
    return false;
  }
  worker_->noteCommit(database_->walPages());
  wal.unlock();
  worker_->requestAndWait(CheckpointMode::Passive);
  wal.lock();
  worker_->putOff().clear();
  return true;
}

void StoreBackend::sync() {
  if (worker_) {
    worker_->requestAndWait(CheckpointMode::Truncate);
  }
}

}  // namespace ot
