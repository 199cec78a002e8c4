/*
 * Checks what opening a save does with a WAL lying beside it: one from another save is set aside
 * with its bytes kept, one from this save's own killed run is replayed. Both tests get their WAL
 * from walOfAKilledRun, which forks a writer, kills it while it is committing frames and reads the
 * file left behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/store/save_store.h"
#include "store/forked_writer.h"
#include "store/snapshot_fixture.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

// A run of another save killed mid-game leaves a WAL full of that save's rows.
std::string walOfAKilledRun(const std::string& path) {
  // SIGKILL gives the child no chance to close its store, so the WAL is still there to read.
  const test::KilledWriter writer = test::killWriterAfter(20, [&](int reportFd) {
    OpenResult opened = SaveStore::openFile(path);
    // _exit skips the destructors and exit handlers the child inherited from the test process. An
    // exit of this kind also leaves killedByTheSignal false, which the parent checks.
    if (!opened.store) _exit(2);
    for (int32_t frame = 1;; ++frame) {
      opened.store->setInt("Currency", 5);
      opened.store->setInt("frame", frame);
      opened.store->commitFrame();
      // A frame is reported only when nothing is left unsaved, so a number the parent reads stands
      // for committed rows.
      if (!opened.store->hasUnsavedChanges() && ::write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(3);
    }
  });
  EXPECT_TRUE(writer.killedByTheSignal);
  return readFileBytes(path + "-wal");
}

TEST(ForeignWal, AWalOfAnotherSavePutBesideThisOneIsSetAsideNotReplayed) {
  TempSaveDir dir;
  std::vector<SaveEntry> mine;
  {
    // This scope closes the store before the fork and before a foreign WAL is written to its path.
    OpenResult opened = SaveStore::openFile(dir.savePath());
    ASSERT_TRUE(opened.store) << opened.message;
    fillSave(*opened.store, 30);
    mine = opened.store->entries();
  }
  const std::string foreign = walOfAKilledRun(dir.dir() + "/other.db");
  ASSERT_FALSE(foreign.empty());
  writeFileBytes(dir.savePath() + "-wal", foreign);

  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_TRUE(opened.store) << opened.message;
  EXPECT_EQ(opened.store->entries(), mine);
  EXPECT_NE(opened.message.find("the journal " + dir.savePath() + "-wal does not belong to the save"),
            std::string::npos)
      << opened.message;
  EXPECT_FALSE(opened.store->takeStartedOver());
  // The set-aside name is not known in full, so the file is found by its bytes and the ".corrupt-"
  // in its path.
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir.dir()))
    keptAside |=
        readFileBytes(entry.path().string()) == foreign && entry.path().string().find(".corrupt-") != std::string::npos;
  EXPECT_TRUE(keptAside) << "its bytes are kept";
}

// The WAL of this save's own killed run is its latest progress and is replayed.
TEST(ForeignWal, TheWalOfThisSavesKilledRunIsReplayed) {
  TempSaveDir dir;
  walOfAKilledRun(dir.savePath());
  ASSERT_TRUE(std::filesystem::exists(dir.savePath() + "-wal"));
  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
  // Frames count up from 1 and some may go unreported, so 20 reports mean the last one was 20 or
  // higher.
  EXPECT_GE(opened.store->getInt("frame"), 20);
}

}  // namespace
}  // namespace ot
