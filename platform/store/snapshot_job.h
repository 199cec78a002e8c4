#pragma once

#include <memory>
#include <string>

#include "platform/store/snapshot_time.h"

struct sqlite3_backup;

namespace ot {

class SqliteConnection;

// One snapshot of the save, taken in small slices so whoever runs it decides how long each
// call may take: SQLite's online backup into the pending file, a few pages a step, then an
// integrity check, a sync and the rename to its time-stamped name, then the old ones pruned.
// A crash at any point leaves the save and the earlier snapshots as they were.
class SnapshotJob {
 public:
  enum class Progress { Running, Done, Failed };
  static constexpr int kPagesPerSlice = 4;

  SnapshotJob(std::string savePath, SnapshotTime time, int pagesPerSlice = kPagesPerSlice);
  ~SnapshotJob();
  SnapshotJob(const SnapshotJob&) = delete;
  SnapshotJob& operator=(const SnapshotJob&) = delete;

  Progress step();
  // Runs the remaining steps at once.
  Progress finish();
  const std::string& error() const { return error_; }
  const std::string& destination() const { return destination_; }

 private:
  enum class Phase { Open, Copy, Verify, Publish, Prune, Over };

  void open();
  void copySlice();
  void verify();
  void publish();
  void prune();
  void closeBackup();
  void fail(std::string why);

  std::string savePath_;
  std::string pending_;
  std::string destination_;
  SnapshotTime time_;
  int pagesPerSlice_;
  Phase phase_ = Phase::Open;
  Progress progress_ = Progress::Running;
  std::string error_;
  std::unique_ptr<SqliteConnection> source_;
  std::unique_ptr<SqliteConnection> copy_;
  sqlite3_backup* backup_ = nullptr;
};

}  // namespace ot
