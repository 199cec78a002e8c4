/*
 * Kills a process in the middle of taking snapshots and checks that the save and the older
 * snapshots are still whole. The parent fills a save and takes dated snapshots, then forks a child
 * that keeps snapshotting and reports its steps through a pipe; after a set number of reports the
 * child is killed, and the parent reopens what is on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/store/snapshot_files.h"
#include "platform/store/snapshot_job.h"
#include "store/forked_writer.h"
#include "store/snapshot_fixture.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

constexpr int kEarlierSnapshots = 3;

// Runs in the forked child until killed: snapshot after snapshot of a large save, one page
// a step, each step reported, so the kill lands inside a copy, a check or a rename.
[[noreturn]] void snapshotForever(const std::string& path, int reportFd) {
  OpenResult opened = SaveStore::openFile(path);
  // _exit ends the child at once, without running the exit handlers it inherited from the test
  // process.
  if (!opened.store) _exit(2);
  for (int32_t step = 0;;) {
    opened.store->setInt("Currency", step);
    opened.store->flush();
    // `step` carries on from one job to the next, so later snapshots get later times.
    SnapshotJob job(path, at(2026, 12, 24, 0) + std::chrono::seconds(step), 1);
    while (job.step() == SnapshotJob::Progress::Running) {
      ++step;
      if (::write(reportFd, &step, sizeof step) != sizeof step) _exit(3);
    }
  }
}

TEST(SnapshotCrash, KillNineDuringASnapshotLeavesTheSaveAndEarlierSnapshotsWhole) {
  for (int reports : {3, 17, 41, 90}) {
    SCOPED_TRACE(reports);
    TempSaveDir dir;
    std::vector<SaveEntry> saved;
    {
      // Closed with this block, before the fork: an SQLite connection must not be carried into a
      // child process.
      OpenResult opened = SaveStore::openFile(dir.savePath());
      ASSERT_TRUE(opened.store);
      fillSave(*opened.store, 400);
      for (int i = 0; i < kEarlierSnapshots; ++i) {
        opened.store->setClock([i] { return at(2026, 12, 20 + i, 9); });
        ASSERT_TRUE(opened.store->takeSnapshotNow());
      }
      saved = opened.store->entries();
    }
    const test::KilledWriter writer =
        test::killWriterAfter(reports, [&](int reportFd) { snapshotForever(dir.savePath(), reportFd); });
    ASSERT_TRUE(writer.killedByTheSignal);

    for (int i = 0; i < kEarlierSnapshots; ++i) {
      EXPECT_EQ(entriesOfFile(SnapshotFiles::pathFor(dir.savePath(), at(2026, 12, 20 + i, 9))), saved) << i;
    }
    for (const SnapshotFile& snapshot : SnapshotFiles::list(dir.savePath())) {
      EXPECT_FALSE(entriesOfFile(snapshot.path).empty()) << snapshot.path << " opens whole";
    }
    OpenResult reopened = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(reopened.status, OpenResult::Status::Opened) << reopened.message;
    // Only the number of keys is compared, because the child kept changing Currency.
    EXPECT_EQ(reopened.store->keys().size(), saved.size());
    EXPECT_TRUE(reopened.store->takeSnapshotNow()) << "a copy left half made is started over";
    EXPECT_FALSE(std::filesystem::exists(SnapshotFiles::pendingPath(dir.savePath())));
  }
}

}  // namespace
}  // namespace ot
