#include <gtest/gtest.h>

#include <iostream>
#include <thread>

#include "platform/store/save_store.h"
#include "store/temp_save_dir.h"
#include "support/test_vfs.h"

namespace ot {
namespace {

constexpr int kFrames = 3000;
constexpr int kKeysPerFrame = 10;
constexpr std::chrono::milliseconds kSyncInterval{1};
constexpr std::chrono::microseconds kBetweenFrames{100};

// Frames commit ten changed keys each, with large values so the WAL fills, while the worker
// checkpoints and restarts the WAL as often as it can: the main thread never syncs, never
// writes the save file itself (a checkpoint's work), never starts the WAL over and never
// sleeps waiting for a lock the worker holds. Frames come far faster than 60 Hz here, so
// many are put off to the next one; at 60 Hz few are.
TEST(SaveStoreMainThread, FrameCommitsNeverSyncNorCheckpoint) {
  TempSaveDir dir;
  test::TestVfs vfs;
  OpenResult opened = SaveStore::openFile(dir.savePath(), kSyncInterval);
  ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
  const test::TestVfs::ThreadCounts atOpen = vfs.countsOf(std::this_thread::get_id());
  int deferred = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int key = 0; key < kKeysPerFrame; ++key)
      opened.store->setString("KEY" + std::to_string(key), std::string(1500, char('a' + key)) + std::to_string(frame));
    opened.store->commitFrame();
    deferred += opened.store->hasUnsavedChanges();
    std::this_thread::sleep_for(kBetweenFrames);
  }
  const test::TestVfs::ThreadCounts main = vfs.countsOf(std::this_thread::get_id());
  const test::TestVfs::ThreadCounts all = vfs.allThreads();
  std::cout << "frames: " << kFrames << ", put off while the worker checkpointed: " << deferred
            << ", main-thread syncs: " << main.syncs - atOpen.syncs
            << ", main-thread writes to the save file: " << main.saveFileWrites - atOpen.saveFileWrites
            << ", main-thread WAL restarts: " << main.walHeaderWrites - atOpen.walHeaderWrites
            << ", main-thread lock waits: " << main.busyWaits - atOpen.busyWaits
            << ", main-thread lock requests per commit: "
            << static_cast<double>(main.lockCalls - atOpen.lockCalls) / (kFrames - deferred)
            << " (refused: " << main.lockRefusals - atOpen.lockRefusals << ")"
            << "; worker syncs: " << all.syncs - main.syncs
            << ", worker WAL restarts: " << all.walHeaderWrites - main.walHeaderWrites << "\n";
  EXPECT_EQ(main.syncs, atOpen.syncs);
  EXPECT_EQ(main.saveFileWrites, atOpen.saveFileWrites);
  EXPECT_EQ(main.walHeaderWrites, atOpen.walHeaderWrites);
  EXPECT_EQ(main.busyWaits, atOpen.busyWaits);
  EXPECT_GT(all.walHeaderWrites - main.walHeaderWrites, 1) << "the worker restarted the WAL";
  opened.store->flush();
  EXPECT_EQ(vfs.countsOf(std::this_thread::get_id()).syncs, main.syncs) << "a flush syncs on the worker too";
}

}  // namespace
}  // namespace ot
