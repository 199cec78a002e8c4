#include "platform/store/save_file_opener.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/store/save_file_probe.h"
#include "platform/store/save_file_quarantine.h"
#include "platform/store/snapshot_files.h"
#include "platform/store/store_backend.h"

namespace ot {
namespace {

using Status = OpenResult::Status;

struct LoadedSave {
  SaveDatabase::State state = SaveDatabase::State::Failed;
  std::string error;
  std::unique_ptr<SaveDatabase> database;
  PrefTable prefs;
};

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

LoadedSave loadSave(const std::string& path) {
  const SaveFileProbe probe = SaveFileProbe::of(path, SaveDatabase::kApplicationId);
  if (probe.kind == SaveFileProbe::Kind::NotASave) {
    return {SaveDatabase::State::NotASave, probe.detail, nullptr, {}};
  }
  if (probe.kind == SaveFileProbe::Kind::Unreadable) {
    return {SaveDatabase::State::Failed, probe.detail, nullptr, {}};
  }
  LoadedSave loaded;
  loaded.database = std::make_unique<SaveDatabase>(path);
  loaded.state = loaded.database->state();
  loaded.error = loaded.database->error();
  if (loaded.state == SaveDatabase::State::Ready && !loaded.database->loadInto(loaded.prefs)) {
    loaded.state = SaveDatabase::State::NotASave;
    loaded.error = "the database is damaged";
  }
  if (loaded.state != SaveDatabase::State::Ready) {
    loaded.database.reset();
  }
  return loaded;
}

std::string recoveredMessage(const std::string& path, const std::string& why, const std::string& movedTo,
                             const std::optional<SnapshotFile>& restored) {
  const std::string outcome = restored ? "restored the snapshot " + restored->path : "started a fresh save";
  return "save file " + path + " could not be read as a save (" + why + "); moved it to " + movedTo + " and " + outcome;
}

void removeWithCompanions(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) DurableFiles::remove(path + suffix);
}

struct Restore {
  std::optional<SnapshotFile> snapshot;
  std::unique_ptr<SaveFileLock> lock;
  LoadedSave loaded;
  std::string skipped;
};

// Copies the snapshot in as the save and opens it with the checks any save gets. True ends
// the search: restored, or the lock refused (which the caller reports). A snapshot that does
// not open as a save is set aside like a bad save, so it is never tried again nor counted
// among the ones kept.
bool tryRestore(const SnapshotFile& snapshot, const std::string& path, Restore& restore) {
  if (!DurableFiles::copy(snapshot.path, path).empty()) return false;
  restore.lock = std::make_unique<SaveFileLock>(path);
  if (restore.lock->state() != SaveFileLock::State::Held) return true;
  restore.loaded = loadSave(path);
  if (restore.loaded.state == SaveDatabase::State::Ready) return true;
  restore.lock.reset();
  removeWithCompanions(path);
  const SaveFileQuarantine aside = SaveFileQuarantine::moveAside(snapshot.path, std::time(nullptr));
  restore.skipped += "; skipped the damaged snapshot " + snapshot.path +
                     (aside.moved ? " (moved it to " + aside.destination + ")" : "");
  return false;
}

// After the bad save is set aside: the newest snapshot that opens as a save takes its place.
Restore restoreNewestSnapshot(const std::string& path) {
  Restore restore;
  for (const SnapshotFile& snapshot : SnapshotFiles::list(path)) {
    if (tryRestore(snapshot, path, restore)) {
      restore.snapshot = snapshot;
      return restore;
    }
  }
  return restore;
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

}  // namespace

OpenResult SaveFileOpener::open(const std::string& path, std::chrono::milliseconds syncInterval) {
  if (std::string why = ensureParentFolder(path); !why.empty()) {
    return refusal(Status::Failed, "cannot open save file " + path + ": " + why);
  }
  auto lock = std::make_unique<SaveFileLock>(path);
  if (std::optional<OpenResult> refused = lockRefusal(*lock, path)) {
    return std::move(*refused);
  }
  if (std::string why = unusableCompanion(path); !why.empty()) {
    return refusal(Status::Failed, why);
  }
  LoadedSave loaded = loadSave(path);
  Status status = Status::Opened;
  std::string message;
  std::optional<SnapshotFile> restoredFrom;
  if (loaded.state == SaveDatabase::State::NotASave) {
    const SaveFileQuarantine quarantine = SaveFileQuarantine::moveAside(path, std::time(nullptr));
    if (!quarantine.moved) {
      return refusal(Status::Failed, "save file " + path + " could not be read as a save (" + loaded.error +
                                         ") nor moved aside: " + quarantine.error);
    }
    status = Status::Recovered;
    Restore restore = restoreNewestSnapshot(path);
    message = recoveredMessage(path, loaded.error, quarantine.destination, restore.snapshot) + restore.skipped;
    restoredFrom = restore.snapshot;
    // The lock went with the moved file; the one at the same name needs its own.
    lock = restore.lock ? std::move(restore.lock) : std::make_unique<SaveFileLock>(path);
    if (std::optional<OpenResult> refused = lockRefusal(*lock, path)) {
      return std::move(*refused);
    }
    loaded = restore.snapshot ? std::move(restore.loaded) : loadSave(path);
  }
  if (loaded.state != SaveDatabase::State::Ready) {
    return refusal(Status::Failed, "cannot open save file " + path + ": " + loaded.error);
  }
  auto worker = std::make_unique<CheckpointWorker>(path, syncInterval);
  if (!worker->ok()) {
    return refusal(Status::Failed, "cannot open save file " + path + " for checkpoints");
  }
  auto snapshots = std::make_unique<SnapshotTaker>(path, SnapshotTaker::Mode::Worker);
  auto backend = std::make_unique<StoreBackend>(std::move(lock), std::move(loaded.database), std::move(worker),
                                                std::move(snapshots));
  auto store = std::make_unique<SaveStore>(std::move(backend), std::move(loaded.prefs));
  if (restoredFrom) store->markRestoredFrom(restoredFrom->time);
  return {status, std::move(store), std::move(message)};
}

std::unique_ptr<SaveStore> SaveFileOpener::openInMemory() {
  auto database = std::make_unique<SaveDatabase>(":memory:");
  return std::make_unique<SaveStore>(std::make_unique<StoreBackend>(std::move(database)), PrefTable{});
}

}  // namespace ot
