#include "platform/store/checkpoint_worker.h"

// The web build runs on one thread, and its file system has no sync to keep off a frame:
// each checkpoint runs at once, on the game's thread, so no commit is ever put off.
namespace ot {
namespace {

constexpr const char* kWalSizeLimit = "PRAGMA journal_size_limit=1048576";

}  // namespace

CheckpointWorker::CheckpointWorker(const std::string& path, std::chrono::milliseconds syncInterval)
    : connection_(path), putOff_(path), syncInterval_(syncInterval) {
  ok_ = connection_.ok() && connection_.queryText("PRAGMA journal_mode") == "wal" &&
        connection_.exec("PRAGMA synchronous=FULL") && connection_.exec(kWalSizeLimit);
  connection_.trackWalPages();
  restartWrite_ = "PRAGMA user_version=" + std::to_string(connection_.queryInt("PRAGMA user_version").value_or(0));
  if (ok_) {
    checkpoint(CheckpointMode::Passive);
  }
}

void CheckpointWorker::request(CheckpointMode mode) { checkpoint(mode); }

void CheckpointWorker::requestAndWait(CheckpointMode mode) { checkpoint(mode); }

}  // namespace ot
