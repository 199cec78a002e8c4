#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/store/snapshot_job.h"

namespace ot {

// Takes one snapshot at a time, so taking one never stalls a frame: natively on a thread of
// its own; where there are no threads (the browser build, or when asked), one slice per
// frame on the main thread through pump().
class SnapshotTaker {
 public:
  enum class Mode { Worker, MainThreadSlices };
  struct Outcome {
    bool ok = false;
    std::string line;  // for the log: the file written, or why it failed
  };

  SnapshotTaker(std::string savePath, Mode mode);
  SnapshotTaker(const SnapshotTaker&) = delete;
  SnapshotTaker& operator=(const SnapshotTaker&) = delete;

  // Ignored while one is being taken: the one running already holds nearly all of it.
  void start(SnapshotTime time);
  bool busy() const;
  // Main-thread slices: one step. Returns the outcome once a snapshot has ended.
  std::optional<Outcome> pump();
  // Waits for the running one, or takes it to the end on this thread.
  std::optional<Outcome> finish();

 private:
  // Natively starts the thread; the single-threaded web build falls back to slices.
  void startWorker();
  void run(const std::stop_token& stop);
  static Outcome outcomeOf(const SnapshotJob& job, SnapshotJob::Progress progress);

  std::string savePath_;
  Mode mode_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable ended_;
  std::unique_ptr<SnapshotJob> job_;
  std::optional<Outcome> outcome_;
  // Last, so the thread is stopped and joined before the rest goes.
  std::jthread thread_;
};

}  // namespace ot
