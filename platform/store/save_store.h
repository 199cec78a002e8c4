#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/commit_retry.h"
#include "platform/store/pref_table.h"
#include "platform/store/pref_value.h"
#include "platform/store/snapshot_schedule.h"
#include "platform/store/snapshot_taker.h"
#include "platform/store/snapshot_time.h"

namespace ot {

class StoreBackend;
struct OpenResult;

enum class StoreNotice { Info, Error };

// One key of the save with its value, as a progress code carries it.
struct SaveEntry {
  std::string key;
  PrefValue value;
  friend bool operator==(const SaveEntry&, const SaveEntry&) = default;
};

// The persistent key-value store of the game. Reads and writes touch only memory; the
// changed keys reach the save file at the end of each frame.
class SaveStore {
 public:
  static std::unique_ptr<SaveStore> openInMemory();
  // The WAL is synced at least once per syncInterval while commits come in; a file set aside
  // is named by `now`, the game's clock.
  static OpenResult openFile(const std::string& path, std::chrono::milliseconds syncInterval = kSyncInterval,
                             SnapshotTime now = systemLocalNow());
  static constexpr std::chrono::milliseconds kSyncInterval{2000};
  // $XDG_DATA_HOME/overtake/save.db, else ~/.local/share/overtake/save.db.
  static std::string defaultPath();

  // Made by openInMemory and openFile.
  SaveStore(std::unique_ptr<StoreBackend> backend, PrefTable prefs);
  // Commits and syncs, as when quitting.
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // An absent key, or one holding another type, reads as 0, 0.0f or "".
  int32_t getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  std::string getString(const std::string& key) const;

  // A key holds one type: writing another type replaces the old value.
  void setInt(const std::string& key, int32_t value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  bool hasKey(const std::string& key) const;
  std::optional<PrefType> typeOf(const std::string& key) const;
  void deleteKey(const std::string& key);
  std::vector<std::string> keys() const;
  // Every key with its value, in key order.
  std::vector<SaveEntry> entries() const;
  // The whole save becomes `entries`: a snapshot of what it held is taken first, the new
  // keys are flushed at once, and a snapshot of them follows with the next frame.
  void replaceWith(const std::vector<SaveEntry>& entries);

  // Snapshots of the save file (none for the in-memory store): one is taken once the frame
  // that asked for it is committed, and one after ten minutes of play that changed keys.
  void requestSnapshot() { schedule_.ask(); }
  // For a save with no snapshot yet: one once the start has settled.
  void requestFirstSnapshot() { schedule_.askOnceSettled(); }
  // After a purchase: one unless one was taken lately.
  void requestSnapshotAfterPurchase() { schedule_.askIfStale(); }
  void advancePlayTime(double seconds) { schedule_.played(seconds); }
  // Takes one at once and waits for it; false when the store has no file or it failed.
  bool takeSnapshotNow();
  bool takesSnapshots() const;
  // Names snapshots; the game sets its own clock.
  void setClock(std::function<SnapshotTime()> clock) { clock_ = std::move(clock); }
  // Set when the save could not be read and a snapshot taken at this moment replaced it;
  // given out once, so the player is told once.
  std::optional<SnapshotTime> takeRestoredFrom() { return std::exchange(restoredFrom_, std::nullopt); }
  void markRestoredFrom(SnapshotTime time) { restoredFrom_ = time; }
  // Set when the save could not be read and no snapshot could replace it, so the game
  // started over; given out once as well.
  bool takeStartedOver() { return std::exchange(startedOver_, false); }
  void markStartedOver() { startedOver_ = true; }

  // End of every frame: the changed keys in one transaction, without an fsync or a wait.
  // After a failure the keys stay in memory and are tried again, less and less often.
  void commitFrame();
  // Commits and syncs the save file fully: explicit flush, going to the background, quitting.
  void flush();
  // The last flush, when the game quits: whatever could still not be written is reported.
  void close();

  // True from a failed commit until one succeeds: the player is told progress is not saved.
  bool savingFails() const { return retry_.failing(); }
  int failedAttempts() const { return retry_.failures(); }
  bool hasUnsavedChanges() const { return prefs_.hasChanges(); }
  // Where the store's few diagnostics go: the first failure, the recovery, the loss at close.
  using Reporter = std::function<void(StoreNotice notice, const std::string& line)>;
  void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }

 private:
  template <typename T>
  const T* find(const std::string& key) const;
  void commit(bool mayWait);
  void committed();
  void failed();
  void report(StoreNotice notice, const std::string& line) const;
  void runSnapshots();
  void reportSnapshot(const std::optional<SnapshotTaker::Outcome>& outcome) const;

  PrefTable prefs_;
  std::unique_ptr<StoreBackend> backend_;
  CommitRetry retry_;
  Reporter reporter_;
  SnapshotSchedule schedule_;
  std::function<SnapshotTime()> clock_ = systemLocalNow;
  std::optional<SnapshotTime> restoredFrom_;
  bool startedOver_ = false;
};

struct OpenResult {
  enum class Status { Opened, Recovered, Locked, Failed };

  Status status = Status::Failed;
  // Set for Opened and Recovered.
  std::unique_ptr<SaveStore> store;
  // For Recovered, Locked and Failed: one line for the log.
  std::string message;
};

}  // namespace ot
