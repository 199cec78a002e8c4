#include "platform/store/store_backend.h"

namespace ot {
namespace {

// About 1 MB of WAL with 4 KB pages: time to fold it back into the file.
constexpr int kCheckpointPages = 256;
// Writes outrun the worker: the next commit waits for one checkpoint to finish so the WAL
// can start over instead of growing.
constexpr int kWalPageLimit = 2048;

}  // namespace

StoreBackend::StoreBackend(std::unique_ptr<SaveDatabase> database) : database_(std::move(database)) {}

StoreBackend::StoreBackend(std::unique_ptr<SaveFileLock> lock, std::unique_ptr<SaveDatabase> database,
                           std::unique_ptr<CheckpointWorker> worker)
    : lock_(std::move(lock)), database_(std::move(database)), worker_(std::move(worker)) {}

bool StoreBackend::write(const std::vector<PrefChange>& changes) {
  const bool written = database_->write(changes);
  limitWal();
  return written;
}

void StoreBackend::sync() {
  if (worker_) {
    worker_->requestAndWait(CheckpointMode::Truncate);
  }
}

void StoreBackend::limitWal() {
  if (!worker_) {
    return;
  }
  const int pages = database_->walPages();
  if (pages >= kWalPageLimit) {
    worker_->requestAndWait(CheckpointMode::Passive);
  } else if (pages >= kCheckpointPages) {
    worker_->request(CheckpointMode::Passive);
  }
}

}  // namespace ot
