#include "platform/store/snapshot_job.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "platform/store/save_database.h"
#include "platform/store/snapshot_files.h"
#include "platform/store/snapshot_retention.h"
#include "platform/store/sqlite_connection.h"

namespace ot {
namespace {

constexpr int kBusyTimeoutMs = 2000;

}  // namespace

SnapshotJob::SnapshotJob(std::string savePath, SnapshotTime time, int pagesPerSlice)
    : savePath_(std::move(savePath)),
      pending_(SnapshotFiles::pendingPath(savePath_)),
      destination_(SnapshotFiles::pathFor(savePath_, time)),
      time_(time),
      pagesPerSlice_(pagesPerSlice) {}

SnapshotJob::~SnapshotJob() {
  closeBackup();
  copy_.reset();
  // Once published the pending name is free, so this only ever clears an unfinished copy.
  DurableFiles::remove(pending_);
}

SnapshotJob::Progress SnapshotJob::step() {
  switch (phase_) {
    case Phase::Open: open(); break;
    case Phase::Copy: copySlice(); break;
    case Phase::Verify: verify(); break;
    case Phase::Publish: publish(); break;
    case Phase::Prune: prune(); break;
    case Phase::Over: break;
  }
  return progress_;
}

SnapshotJob::Progress SnapshotJob::finish() {
  while (step() == Progress::Running) {}
  return progress_;
}

// A pending file left by a crash is simply started over. Two snapshots within one second (an
// import, then quitting) get names a second apart rather than one replacing the other.
void SnapshotJob::open() {
  while (std::filesystem::exists(destination_)) {
    time_ += std::chrono::seconds(1);
    destination_ = SnapshotFiles::pathFor(savePath_, time_);
  }
  if (std::string why = DurableFiles::createPrivate(pending_); !why.empty()) return fail(why);
  source_ = std::make_unique<SqliteConnection>(savePath_);
  copy_ = std::make_unique<SqliteConnection>(pending_);
  if (!source_->ok() || !copy_->ok()) return fail("cannot open the save for a snapshot");
  source_->setBusyTimeout(kBusyTimeoutMs);
  // The copy is not the save until it is renamed, so it needs no journal of its own, and it
  // is synced once, whole, before the rename.
  copy_->exec("PRAGMA journal_mode=OFF");
  copy_->exec("PRAGMA synchronous=OFF");
  backup_ = sqlite3_backup_init(copy_->handle(), "main", source_->handle(), "main");
  if (!backup_) return fail("cannot start the snapshot: " + copy_->errorMessage());
  phase_ = Phase::Copy;
}

// Busy or locked only means the game is writing this moment: the next slice tries again.
void SnapshotJob::copySlice() {
  const int result = sqlite3_backup_step(backup_, pagesPerSlice_);
  if (result == SQLITE_OK || result == SQLITE_BUSY || result == SQLITE_LOCKED) return;
  closeBackup();
  if (result != SQLITE_DONE) return fail("the snapshot copy failed: " + copy_->errorMessage());
  source_.reset();
  phase_ = Phase::Verify;
}

void SnapshotJob::verify() {
  if (!SnapshotFiles::writeSequence(*copy_, SnapshotFiles::nextSequence(savePath_))) {
    return fail("cannot number the snapshot: " + copy_->errorMessage());
  }
  const bool ours = copy_->queryInt("PRAGMA application_id") == SaveDatabase::kApplicationId;
  if (!ours || copy_->queryText("PRAGMA integrity_check") != "ok") return fail("the snapshot failed its check");
  copy_.reset();
  phase_ = Phase::Publish;
}

void SnapshotJob::publish() {
  std::string why = DurableFiles::sync(pending_);
  if (why.empty()) why = DurableFiles::publish(pending_, destination_);
  if (!why.empty()) return fail(why);
  phase_ = Phase::Prune;
}

void SnapshotJob::prune() {
  const std::vector<SnapshotFile> files = SnapshotFiles::list(savePath_);
  std::vector<SnapshotTime> taken;
  taken.reserve(files.size());
  for (const SnapshotFile& file : files) taken.push_back(file.time);
  const std::vector<SnapshotTime> dropped = SnapshotRetention::toDrop(taken, time_);
  for (const SnapshotFile& file : files) {
    if (std::find(dropped.begin(), dropped.end(), file.time) != dropped.end()) DurableFiles::remove(file.path);
  }
  phase_ = Phase::Over;
  progress_ = Progress::Done;
}

void SnapshotJob::closeBackup() {
  if (backup_) sqlite3_backup_finish(backup_);
  backup_ = nullptr;
}

void SnapshotJob::fail(std::string why) {
  closeBackup();
  error_ = std::move(why);
  phase_ = Phase::Over;
  progress_ = Progress::Failed;
}

}  // namespace ot
