#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/store/sqlite_connection.h"

namespace ot {

// Copies the WAL back into the save file on its own thread and connection, so the fsyncs
// a checkpoint needs never stall a frame.
class CheckpointWorker {
public:
  explicit CheckpointWorker(const std::string& path);
  CheckpointWorker(const CheckpointWorker&) = delete;
  CheckpointWorker& operator=(const CheckpointWorker&) = delete;

  bool ok() const { return ok_; }
  // Returns at once; several requests before the worker wakes make one checkpoint.
  void request(CheckpointMode mode);
  // Returns once a checkpoint that started after this call has finished.
  void requestAndWait(CheckpointMode mode);

private:
  uint64_t enqueue(CheckpointMode mode);
  void run(std::stop_token stop);

  SqliteConnection connection_;
  bool ok_ = false;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable finished_;
  uint64_t requested_ = 0;
  uint64_t completed_ = 0;
  bool truncate_ = false;
  // Last, so the thread is stopped and joined before the rest goes.
  std::jthread thread_;
};

}  // namespace ot
