#include "platform/store/save_file_opener.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/store/foreign_wal_check.h"
#include "platform/store/loaded_save.h"
#include "platform/store/save_file_names.h"
#include "platform/store/save_file_quarantine.h"
#include "platform/store/snapshot_replacement.h"
#include "platform/store/store_backend.h"

namespace ot {
namespace {

using Status = OpenResult::Status;
using State = SaveDatabase::State;

OpenResult refusal(Status status, std::string message) { return {status, nullptr, std::move(message)}; }

// The folder holds nobody else's files, so it is made private to the user.
std::string ensureParentFolder(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (parent.empty() || std::filesystem::is_directory(parent, error)) {
    return {};
  }
  std::filesystem::create_directories(parent, error);
  if (!error) {
    std::filesystem::permissions(parent, std::filesystem::perms::owner_all, error);
  }
  return error ? "cannot create folder " + parent.string() + ": " + error.message() : std::string();
}

// A FIFO would hold the first read for ever; a device or a folder is nobody's save, and
// setting it aside would move what is not ours.
std::string notARegularFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return "cannot open save file " + path + ": it is not a regular file";
  }
  return {};
}

// A directory or device where SQLite keeps the journal beside the save would make an intact
// save look unreadable; it is reported instead, so the save is never set aside for it.
std::string unusableCompanion(const std::string& path) {
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string companion = path + suffix;
    struct stat info {};
    if (::lstat(companion.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      return "cannot use the save's journal file " + companion + ": it is not a regular file";
    }
  }
  return {};
}

std::optional<OpenResult> lockRefusal(const SaveFileLock& lock, const std::string& path) {
  switch (lock.state()) {
    case SaveFileLock::State::Held: return std::nullopt;
    case SaveFileLock::State::InUse:
      return refusal(Status::Locked, "save file " + path + " is in use by another running game");
    case SaveFileLock::State::Failed: break;
  }
  return refusal(Status::Failed, "cannot open save file " + path + ": " + lock.error());
}

// What the opening found and did before the save could be loaded.
struct Recovery {
  std::optional<OpenResult> refused;
  std::string message;
  std::optional<SnapshotFile> restored;
  // Damage with no snapshot to replace it: the player starts over and is told so.
  bool startedOver = false;
};

// The checked copy takes the save's place; the lock follows it to the new file.
std::optional<OpenResult> putInPlace(const SnapshotReplacement& replacement, const std::string& path,
                                     SaveFileLock& lock) {
  if (replacement.snapshot) {
    if (std::string why = DurableFiles::publish(SaveFileNames::restoringPath(path), path); !why.empty()) {
      return refusal(Status::Failed, "cannot restore save file " + path + ": " + why);
    }
  }
  lock.followReplacedFile();
  return lockRefusal(lock, path);
}

// A save that is missing or empty (a crash as it was made, a file emptied by hand) is no
// save at all, so the newest good snapshot is the player's progress. A WAL left beside it
// is kept aside, not replayed into a new save.
Recovery recoverEmpty(const std::string& path, bool existed, SaveFileLock& lock, SnapshotTime now) {
  Recovery recovery;
  if (std::filesystem::exists(path + "-wal")) SaveFileQuarantine::moveAside(path + "-wal", now);
  DurableFiles::remove(path + "-shm");
  const SnapshotReplacement replacement = SnapshotReplacement::find(path, now);
  if (!replacement.failure.empty()) {
    recovery.refused = refusal(Status::Failed, "cannot open save file " + path + ": " + replacement.failure);
    return recovery;
  }
  if (!replacement.snapshot && replacement.skipped.empty()) return recovery;
  recovery.refused = putInPlace(replacement, path, lock);
  const std::string outcome =
      replacement.snapshot ? "restored the snapshot " + replacement.snapshot->path : "started a fresh save";
  recovery.message =
      "save file " + path + (existed ? " was empty" : " was missing") + "; " + outcome + replacement.skipped;
  recovery.restored = replacement.snapshot;
  recovery.startedOver = !replacement.snapshot;
  return recovery;
}

// Only a file that was read and found not to be a save gets here. The replacement is found
// first, so an I/O error on the way leaves every file as it was.
Recovery recoverDamaged(const std::string& path, const std::string& why, SaveFileLock& lock, SnapshotTime now) {
  Recovery recovery;
  const SnapshotReplacement replacement = SnapshotReplacement::find(path, now);
  if (!replacement.failure.empty()) {
    recovery.refused = refusal(Status::Failed, "save file " + path + " could not be read as a save (" + why +
                                                   ") and was left as it is: " + replacement.failure);
    return recovery;
  }
  const SaveFileQuarantine quarantine = SaveFileQuarantine::moveAside(path, now);
  if (!quarantine.moved) {
    DurableFiles::remove(SaveFileNames::restoringPath(path));
    recovery.refused = refusal(Status::Failed, "save file " + path + " could not be read as a save (" + why +
                                                   ") nor moved aside: " + quarantine.error);
    return recovery;
  }
  recovery.refused = putInPlace(replacement, path, lock);
  const std::string outcome =
      replacement.snapshot ? "restored the snapshot " + replacement.snapshot->path : "started a fresh save";
  recovery.message = "save file " + path + " could not be read as a save (" + why + "); moved it to " +
                     quarantine.destination + " and " + outcome + replacement.skipped;
  recovery.restored = replacement.snapshot;
  recovery.startedOver = !replacement.snapshot;
  return recovery;
}

// The journal files a failed attempt to read made: the index is only ever rebuilt, and a
// WAL that holds nothing is no journal, so both go and a refused start leaves the folder
// as it found it.
class MadeJournals {
 public:
  explicit MadeJournals(const std::string& path)
      : path_(path),
        walExisted_(std::filesystem::exists(path + "-wal")),
        indexExisted_(std::filesystem::exists(path + "-shm")) {}
  void remove() const {
    std::error_code error;
    const std::string wal = path_ + "-wal";
    if (!walExisted_ && std::filesystem::file_size(wal, error) == 0 && !error) DurableFiles::remove(wal);
    if (!indexExisted_) DurableFiles::remove(path_ + "-shm");
  }

 private:
  std::string path_;
  bool walExisted_;
  bool indexExisted_;
};

OpenResult storeFor(const std::string& path, std::chrono::milliseconds syncInterval, std::unique_ptr<SaveFileLock> lock,
                    LoadedSave loaded, Recovery recovery) {
  auto worker = std::make_unique<CheckpointWorker>(path, syncInterval);
  if (!worker->ok()) {
    return refusal(Status::Failed, "cannot open save file " + path + " for checkpoints");
  }
  auto snapshots = std::make_unique<SnapshotTaker>(path, SnapshotTaker::Mode::Worker);
  auto backend = std::make_unique<StoreBackend>(std::move(lock), std::move(loaded.database), std::move(worker),
                                                std::move(snapshots));
  auto store = std::make_unique<SaveStore>(std::move(backend), std::move(loaded.prefs));
  if (recovery.restored) store->markRestoredFrom(recovery.restored->time);
  if (recovery.startedOver) store->markStartedOver();
  if (SnapshotFiles::list(path).empty()) store->requestFirstSnapshot();
  const Status status = recovery.message.empty() ? Status::Opened : Status::Recovered;
  return {status, std::move(store), std::move(recovery.message)};
}

}  // namespace

OpenResult SaveFileOpener::open(const std::string& path, std::chrono::milliseconds syncInterval, SnapshotTime now) {
  if (std::string why = ensureParentFolder(path); !why.empty()) {
    return refusal(Status::Failed, "cannot open save file " + path + ": " + why);
  }
  if (std::string why = notARegularFile(path); !why.empty()) {
    return refusal(Status::Failed, why);
  }
  const bool existed = std::filesystem::exists(path);
  auto lock = std::make_unique<SaveFileLock>(path);
  if (std::optional<OpenResult> refused = lockRefusal(*lock, path)) {
    return std::move(*refused);
  }
  if (std::string why = unusableCompanion(path); !why.empty()) {
    return refusal(Status::Failed, why);
  }
  SaveFileProbe probe = SaveFileProbe::of(path, SaveDatabase::kApplicationId);
  Recovery recovery;
  if (probe.kind == SaveFileProbe::Kind::Fresh) {
    recovery = recoverEmpty(path, existed, *lock, now);
  } else {
    const ForeignWalCheck wal =
        probe.kind == SaveFileProbe::Kind::Ours ? ForeignWalCheck::run(path, now) : ForeignWalCheck{};
    if (!wal.failure.empty()) return refusal(Status::Failed, "cannot open save file " + path + ": " + wal.failure);
    const MadeJournals journals(path);
    LoadedSave loaded = LoadedSave::of(path, probe);
    if (loaded.state == State::Ready) {
      Recovery walSetAside;
      walSetAside.message = wal.message;
      return storeFor(path, syncInterval, std::move(lock), std::move(loaded), std::move(walSetAside));
    }
    if (loaded.state == State::Failed) {
      journals.remove();
      return refusal(Status::Failed, "cannot open save file " + path + ": " + loaded.error + "; it was left as it is");
    }
    recovery = recoverDamaged(path, loaded.error, *lock, now);
  }
  if (recovery.refused) return std::move(*recovery.refused);
  probe = SaveFileProbe::of(path, SaveDatabase::kApplicationId);
  LoadedSave loaded = LoadedSave::of(path, probe);
  if (loaded.state != State::Ready) {
    return refusal(Status::Failed, "cannot open save file " + path + ": " + loaded.error);
  }
  return storeFor(path, syncInterval, std::move(lock), std::move(loaded), std::move(recovery));
}

std::unique_ptr<SaveStore> SaveFileOpener::openInMemory() {
  auto database = std::make_unique<SaveDatabase>(":memory:");
  return std::make_unique<SaveStore>(std::make_unique<StoreBackend>(std::move(database)), PrefTable{});
}

}  // namespace ot
