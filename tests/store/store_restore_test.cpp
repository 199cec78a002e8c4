/*
 * Checks how SaveStore::openFile brings a game back when its save is unreadable, empty or missing:
 * the newest good snapshot becomes the save, a damaged one gives way to an older one, and a fresh
 * save starts when none is good. Tests play a save and take snapshots at fixed clock times, damage
 * files once the store is closed, then reopen and compare entries, status and message. A
 * snapshot's path follows from its time, so pathFor finds the one to damage or expect. What the
 * player should be told is read from the reopened store through takeRestoredFrom and
 * takeStartedOver.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/snapshot_files.h"
#include "store/bad_saves.h"
#include "store/snapshot_fixture.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

// A played save with a snapshot at each of the given moments; the last one holds `newest`.
std::vector<SaveEntry> saveWithSnapshots(const std::string& path, const std::vector<SnapshotTime>& moments) {
  // The path may already hold a save: some tests call this twice to add a later snapshot to the
  // same game.
  OpenResult opened = SaveStore::openFile(path);
  EXPECT_TRUE(opened.store) << opened.message;
  // ASSERT macros cannot be used in a function that returns a value, so a failed open is recorded
  // above and left by hand here.
  if (!opened.store) return {};
  fillSave(*opened.store, 50);
  for (SnapshotTime moment : moments) {
    opened.store->setClock([moment] { return moment; });
    // Deriving the amount from the moment lets the entries show which snapshot was restored. The
    // remainder keeps it below 100000, well within int32_t.
    opened.store->setInt("Currency", static_cast<int32_t>(moment.time_since_epoch().count() % 100000));
    EXPECT_TRUE(opened.store->takeSnapshotNow());
  }
  // Nothing changes after the last snapshot, so these entries equal its contents. Returning also
  // closes the store, which frees the lock and lets the caller damage the files.
  return opened.store->entries();
}

// Takes the journals along with the save but leaves the snapshots. Removing a name that does not
// exist is no error, so a cleanly closed save without journals is fine.
void removeSave(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

// Returns bare names, so callers put the folder in front to read a file. The journal filter looks
// at the end of a name, which is why a WAL set aside as "save.db-wal.corrupt-" and a time is still
// found.
std::vector<std::string> filesStartingWith(const TempSaveDir& dir, const std::string& prefix) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir.dir())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) found.push_back(name);
  }
  return found;
}

TEST(SaveStoreRestore, EveryUnreadableSaveIsSetAsideAndTheNewestSnapshotRestored) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.name);
    TempSaveDir dir;
    const SnapshotTime older = at(2026, 12, 22, 20), newest = at(2026, 12, 23, 9);
    const std::vector<SaveEntry> played = saveWithSnapshots(dir.savePath(), {older, newest});
    // Clears the played save and any journals first, so the bad file stands alone with just the
    // snapshots beside it.
    removeSave(dir.savePath());
    bad.make(dir.savePath());
    const std::string damaged = readFileBytes(dir.savePath());

    OpenResult opened = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(opened.status, OpenResult::Status::Recovered) << opened.message;
    EXPECT_EQ(opened.store->entries(), played);
    EXPECT_EQ(opened.store->takeRestoredFrom(), newest);
    EXPECT_FALSE(opened.store->takeRestoredFrom()) << "the player is told once";
    const std::string snapshot = SnapshotFiles::pathFor(dir.savePath(), newest);
    EXPECT_NE(opened.message.find("restored the snapshot " + snapshot), std::string::npos) << opened.message;
    const std::vector<std::string> aside = filesStartingWith(dir, "save.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFileBytes(dir.dir() + "/" + aside[0]), damaged);
    EXPECT_EQ(SnapshotFiles::list(dir.savePath()).size(), 2u) << "the snapshots stay";

    // Closed first, so the comparison below reads what reached the disk and not what the store
    // holds in memory.
    opened.store.reset();
    EXPECT_EQ(entriesOfFile(dir.savePath()), played) << "the restored save is a save like any other";
  }
}

TEST(SaveStoreRestore, ADamagedSnapshotIsSetAsideForAnOlderOne) {
  TempSaveDir dir;
  const SnapshotTime oldest = at(2026, 12, 20, 8), older = at(2026, 12, 22, 20), newest = at(2026, 12, 23, 9);
  saveWithSnapshots(dir.savePath(), {oldest, older});
  // Read from the snapshot itself while it is the newest, to compare with what is restored after a
  // later one was added and damaged.
  const std::vector<SaveEntry> atOlder = entriesOfFile(SnapshotFiles::pathFor(dir.savePath(), older));
  saveWithSnapshots(dir.savePath(), {newest});
  const std::string newestPath = SnapshotFiles::pathFor(dir.savePath(), newest);
  std::string bytes = readFileBytes(newestPath);
  // Overwrites 4096 bytes from offset 4096 on. SQLite's header lies in the first 100 bytes and
  // stays whole, so the damage cannot be seen from the start of the file.
  bytes.replace(4096, 4096, 4096, '\xff');
  writeFileBytes(newestPath, bytes);
  writeFileBytes(dir.savePath(), "not a save");

  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(opened.status, OpenResult::Status::Recovered) << opened.message;
  EXPECT_EQ(opened.store->takeRestoredFrom(), older);
  EXPECT_EQ(opened.store->entries(), atOlder);
  EXPECT_NE(opened.message.find("skipped the damaged snapshot " + newestPath), std::string::npos) << opened.message;
  const std::vector<SnapshotFile> left = SnapshotFiles::list(dir.savePath());
  // Of the three snapshots, oldest and older remain; the damaged one has been renamed and is no
  // longer listed. The list runs from newest to oldest, so older comes first.
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].time, older);
  EXPECT_EQ(filesStartingWith(dir, "save.db.snapshot-20261223-090000.corrupt-").size(), 1u);
}

TEST(SaveStoreRestore, WithNoGoodSnapshotTheGameStartsFresh) {
  TempSaveDir dir;
  const SnapshotTime only = at(2026, 12, 23, 9);
  saveWithSnapshots(dir.savePath(), {only});
  // Here even the SQLite header is gone, and as this is the one snapshot there is nothing older to
  // fall back on.
  writeFileBytes(SnapshotFiles::pathFor(dir.savePath(), only), std::string(8192, '\x9c'));
  writeFileBytes(dir.savePath(), "not a save");

  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(opened.status, OpenResult::Status::Recovered) << opened.message;
  EXPECT_TRUE(opened.store->keys().empty());
  // The two notices tell different outcomes apart: no snapshot was restored, yet a new game
  // replaced an old one.
  EXPECT_FALSE(opened.store->takeRestoredFrom());
  EXPECT_TRUE(opened.store->takeStartedOver()) << "the player is told of the new game";
  EXPECT_NE(opened.message.find("started a fresh save"), std::string::npos) << opened.message;
}

// A save emptied or lost (by hand, or by a crash as it was made) is no progress of its own:
// the newest good snapshot is, and the player is told as after any restore. A WAL left
// beside a lost save is kept aside rather than replayed into the new one.
TEST(SaveStoreRestore, AnEmptyOrMissingSaveIsRestoredFromTheNewestGoodSnapshot) {
  struct Case {
    const char* name;
    void (*damage)(const std::string& save);
    const char* said;
  };
  // Each text in the third column runs straight into the snapshot's path in the message, so the
  // check below ties the reason to the file restored.
  const Case cases[] = {
      {"emptied", [](const std::string& save) { writeFileBytes(save, ""); }, " was empty; restored the snapshot "},
      {"missing", [](const std::string& save) { removeSave(save); }, " was missing; restored the snapshot "},
      {"missing with a WAL left",
       [](const std::string& save) {
         // Removes the real journals before planting a WAL that belongs to no save; the other
         // order would delete the planted one.
         removeSave(save);
         writeFileBytes(save + "-wal", std::string(4096, 'w'));
       },
       " was missing; restored the snapshot "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempSaveDir dir;
    const SnapshotTime older = at(2026, 12, 22, 20), newest = at(2026, 12, 23, 9);
    const std::vector<SaveEntry> played = saveWithSnapshots(dir.savePath(), {older, newest});
    c.damage(dir.savePath());
    // Noted before the open, which moves such a WAL aside and may create one of its own.
    const bool walLeft = std::filesystem::exists(dir.savePath() + "-wal");

    OpenResult opened = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(opened.status, OpenResult::Status::Recovered) << opened.message;
    EXPECT_EQ(opened.store->entries(), played);
    EXPECT_EQ(opened.store->takeRestoredFrom(), newest);
    EXPECT_NE(opened.message.find(c.said + SnapshotFiles::pathFor(dir.savePath(), newest)), std::string::npos)
        << opened.message;
    // One file in the case that planted a WAL, none in the others.
    EXPECT_EQ(filesStartingWith(dir, "save.db-wal.corrupt-").size(), walLeft ? 1u : 0u);
    EXPECT_EQ(SnapshotFiles::list(dir.savePath()).size(), 2u);
  }
}

TEST(SaveStoreRestore, AnEmptySnapshotIsNeverRestored) {
  TempSaveDir dir;
  const SnapshotTime older = at(2026, 12, 22, 20), newest = at(2026, 12, 23, 9);
  saveWithSnapshots(dir.savePath(), {older});
  const std::vector<SaveEntry> atOlder = entriesOfFile(SnapshotFiles::pathFor(dir.savePath(), older));
  saveWithSnapshots(dir.savePath(), {newest});
  // SQLite takes a file of zero bytes for a valid empty database, so an integrity check alone
  // would accept this snapshot and restore a game with nothing in it.
  writeFileBytes(SnapshotFiles::pathFor(dir.savePath(), newest), "");
  writeFileBytes(dir.savePath(), "not a save");
  {
    OpenResult opened = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(opened.status, OpenResult::Status::Recovered) << opened.message;
    EXPECT_EQ(opened.store->takeRestoredFrom(), older);
    EXPECT_EQ(opened.store->entries(), atOlder);
  }
  // The block above has closed the store. With the older snapshot gone and the empty one unfit,
  // the second start has none to restore and must begin fresh.
  std::filesystem::remove(SnapshotFiles::pathFor(dir.savePath(), older));
  writeFileBytes(dir.savePath(), "not a save");
  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(opened.status, OpenResult::Status::Recovered) << opened.message;
  EXPECT_FALSE(opened.store->takeRestoredFrom());
  EXPECT_TRUE(opened.store->keys().empty());
  // One in total after both starts, so the empty snapshot was set aside once and not copied again.
  EXPECT_EQ(filesStartingWith(dir, "save.db.snapshot-20261223-090000.corrupt-").size(), 1u);
}

// A first start with nothing beside the save is a new game, and nothing to tell.
TEST(SaveStoreRestore, AFirstStartIsAFreshSaveWithNoMessage) {
  TempSaveDir dir;
  OpenResult opened = SaveStore::openFile(dir.savePath());
  // Opened, where a missing save with a snapshot beside it gives Recovered. takeStartedOver is
  // false too, since no earlier game was lost.
  ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
  EXPECT_TRUE(opened.message.empty());
  EXPECT_FALSE(opened.store->takeRestoredFrom());
  EXPECT_FALSE(opened.store->takeStartedOver());
}

}  // namespace
}  // namespace ot
