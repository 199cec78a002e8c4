/*
 * Keeps the whole save in prefs_, where reads and writes happen, and moves the changed keys to the
 * file through backend_. A frame's commit does not wait and is paced by retry_ after failures,
 * while a flush tries at once and then syncs. Keys stay marked as changed until a write succeeds,
 * and that mark also holds back scheduled snapshots, so these copy a file that has everything in
 * memory.
 */
#include "platform/store/save_store.h"

#include <algorithm>

#include "platform/store/save_file_opener.h"
#include "platform/store/save_path.h"
#include "platform/store/store_backend.h"

namespace ot {

std::unique_ptr<SaveStore> SaveStore::openInMemory() { return SaveFileOpener::openInMemory(); }

OpenResult SaveStore::openFile(const std::string& path, std::chrono::milliseconds syncInterval, SnapshotTime now) {
  return SaveFileOpener::open(path, syncInterval, now);
}

std::string SaveStore::defaultPath() { return defaultSavePath(); }

SaveStore::SaveStore(std::unique_ptr<StoreBackend> backend, PrefTable prefs)
    : prefs_(std::move(prefs)), backend_(std::move(backend)) {
  // The second call runs only if the first returns true, and the table counts as saved only if
  // both do; otherwise its marked changes go out with a later commit.
  if (backend_->takeBackPutOff(prefs_) && backend_->settleTakenBack(prefs_)) {
    prefs_.markSaved();
  }
}

SaveStore::~SaveStore() { flush(); }

// Null stands for both an absent key and one of another type. The pointer leads into prefs_, so
// the getters copy from it at once.
template <typename T>
const T* SaveStore::find(const std::string& key) const {
  const PrefValue* value = prefs_.find(key);
  return value ? std::get_if<T>(value) : nullptr;
}

int32_t SaveStore::getInt(const std::string& key) const {
  const int32_t* value = find<int32_t>(key);
  return value ? *value : 0;
}

float SaveStore::getFloat(const std::string& key) const {
  const float* value = find<float>(key);
  return value ? *value : 0.0f;
}

std::string SaveStore::getString(const std::string& key) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : std::string();
}

void SaveStore::setInt(const std::string& key, int32_t value) { prefs_.set(key, value); }

void SaveStore::setFloat(const std::string& key, float value) { prefs_.set(key, value); }

void SaveStore::setString(const std::string& key, const std::string& value) { prefs_.set(key, value); }

bool SaveStore::hasKey(const std::string& key) const { return prefs_.find(key) != nullptr; }

std::optional<PrefType> SaveStore::typeOf(const std::string& key) const {
  const PrefValue* value = prefs_.find(key);
  return value ? std::optional(prefTypeOf(*value)) : std::nullopt;
}

void SaveStore::deleteKey(const std::string& key) { prefs_.erase(key); }

std::vector<std::string> SaveStore::keys() const { return prefs_.sortedKeys(); }

std::vector<SaveEntry> SaveStore::entries() const {
  std::vector<SaveEntry> all;
  for (std::string& key : prefs_.sortedKeys()) {
    // Copied before the key is moved out, as the lookup still needs the key.
    const PrefValue value = *prefs_.find(key);
    all.push_back({std::move(key), value});
  }
  return all;
}

void SaveStore::replaceWith(const std::vector<SaveEntry>& entries) {
  // Must come before the erasing, while the file can still be brought up to the old contents. The
  // result is not looked at, so a store without snapshots can be replaced too.
  takeSnapshotNow();
  for (const std::string& key : prefs_.sortedKeys()) prefs_.erase(key);
  for (const SaveEntry& entry : entries) {
    // The visit hands set() the plain int, float or string. If a key comes twice, the later entry
    // stays.
    std::visit([&](const auto& value) { prefs_.set(entry.key, value); }, entry.value);
  }
  flush();
  // The new save gets a snapshot of its own too, so a damage soon after restores it rather
  // than what it replaced.
  schedule_.ask();
}

bool SaveStore::takesSnapshots() const { return backend_->snapshots() != nullptr; }

bool SaveStore::takeSnapshotNow() {
  SnapshotTaker* snapshots = backend_->snapshots();
  if (!snapshots) return false;
  // The flush puts the latest keys in the file before it is copied, and finishing any earlier
  // snapshot frees the taker for this one.
  flush();
  reportSnapshot(snapshots->finish());
  snapshots->start(clock_());
  const std::optional<SnapshotTaker::Outcome> outcome = snapshots->finish();
  reportSnapshot(outcome);
  schedule_.started();
  return outcome && outcome->ok;
}

void SaveStore::runSnapshots() {
  SnapshotTaker* snapshots = backend_->snapshots();
  if (!snapshots) return;
  // A snapshot that is due but blocked by unsaved keys or a busy taker is not marked as started,
  // so the next frame tries again.
  if (schedule_.due() && !prefs_.hasChanges() && !snapshots->busy()) {
    snapshots->start(clock_());
    schedule_.started();
  }
  reportSnapshot(snapshots->pump());
}

void SaveStore::reportSnapshot(const std::optional<SnapshotTaker::Outcome>& outcome) const {
  if (outcome) report(outcome->ok ? StoreNotice::Info : StoreNotice::Error, outcome->line);
}

void SaveStore::commitFrame() {
  if (prefs_.hasChanges()) {
    schedule_.changed();
    // While a retry is not yet due the keys just stay marked, and further changes gather with
    // them.
    if (retry_.due()) commit(false);
  }
  // Runs after the commit, so a snapshot asked for in this frame can start in it once the keys are
  // written.
  runSnapshots();
}

void SaveStore::flush() {
  if (prefs_.hasChanges()) {
    commit(true);
  }
  // Needed even without changes, since earlier frames committed without an fsync.
  backend_->sync();
}

void SaveStore::close() {
  flush();
  // A snapshot under way is finished, then one asked for is taken, so quitting right after
  // a race keeps its results even while an earlier snapshot was still being copied.
  if (SnapshotTaker* snapshots = backend_->snapshots()) {
    reportSnapshot(snapshots->finish());
    runSnapshots();
    reportSnapshot(snapshots->finish());
  }
  // Changes still marked after the flush are ones the backend did not write.
  if (!prefs_.hasChanges()) {
    return;
  }
  std::vector<std::string> lost;
  for (const PrefChange& change : prefs_.changes()) {
    lost.emplace_back(change.key);
  }
  std::sort(lost.begin(), lost.end());
  std::string line = "quitting with " + std::to_string(lost.size()) + " changed keys not saved, lost:";
  for (const std::string& key : lost) {
    line += " " + key;
  }
  report(StoreNotice::Error, line);
}

// A failed or put-off commit keeps the keys marked, so a later frame tries them again.
void SaveStore::commit(bool mayWait) {
  // A deferred write leaves retry_ alone: it neither counts as a failure nor ends a run of them.
  switch (backend_->write(prefs_, mayWait)) {
    case CommitOutcome::Written: committed(); break;
    case CommitOutcome::Failed: failed(); break;
    case CommitOutcome::Deferred: break;
  }
}

void SaveStore::committed() {
  prefs_.markSaved();
  // Read before succeeded() ends the run: after three failures the line says 3 failed attempts.
  if (retry_.failing()) {
    report(StoreNotice::Info, "progress saved again after " + std::to_string(retry_.failures()) + " failed attempts");
  }
  retry_.succeeded();
}

// Logged once for a run of failures, not once a frame.
void SaveStore::failed() {
  // Tested before failed() is counted, so only the first failure of a run gets through.
  if (!retry_.failing()) {
    report(StoreNotice::Error, "cannot save progress (" + backend_->lastError() + "); keeping " +
                                   std::to_string(prefs_.changes().size()) + " changed keys and trying again");
  }
  retry_.failed();
}

void SaveStore::report(StoreNotice notice, const std::string& line) const {
  // Calling an empty std::function would throw, and a store may have no reporter set.
  if (reporter_) {
    reporter_(notice, line);
  }
}

}  // namespace ot
