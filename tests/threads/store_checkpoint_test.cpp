#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

#include "platform/store/checkpoint_worker.h"
#include "platform/store/save_store.h"
#include "store/temp_save_dir.h"
#include "support/test_vfs.h"

namespace ot {
namespace {

constexpr int kFrames = 1500;
constexpr int kKeysPerFrame = 10;
constexpr int kFramesAtTheBound = 100;
constexpr std::uintmax_t kWalHeader = 32;
constexpr std::uintmax_t kWalFrame = 24 + 4096;
// A frame's ten 3 KB values take about fifteen pages; this is ample for one commit.
constexpr std::uintmax_t kOneCommitPages = 64;
// Without checkpoints these frames would leave about 70 MB of WAL.
constexpr std::uintmax_t kWalBound = kWalHeader + (CheckpointWorker::kWalBoundPages + kOneCommitPages) * kWalFrame;
// After a flush the worker starts the WAL over with one small commit of its own: a header
// and one page frame.
constexpr std::uintmax_t kRestartedWal = kWalHeader + kWalFrame;

std::uintmax_t fileSize(const std::string& path) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path, missing);
  return missing ? 0 : size;
}

std::string valueFor(int frame, int key) {
  return std::string(3000, static_cast<char>('a' + key)) + std::to_string(frame);
}

// A reader of the save on a connection of its own, such as a snapshot: while its
// transaction is open the WAL cannot start over.
class ReaderInTheWay {
 public:
  explicit ReaderInTheWay(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
  }
  ~ReaderInTheWay() { sqlite3_close(db_); }
  ReaderInTheWay(const ReaderInTheWay&) = delete;
  ReaderInTheWay& operator=(const ReaderInTheWay&) = delete;
  void leave() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};

struct FrameRun {
  std::uintmax_t largestWal = 0;
  int putOff = 0;
  int lastFrame = -1;
};

bool allFrames(int frame) { return frame < kFrames; }
// A cap far beyond what the run needs, so a fault ends the test instead of hanging it.
constexpr int kFramesAtMost = 100 * kFrames;

// The main thread commits as fast as it can while the worker checkpoints on its own
// connection. `whileFrames` runs before each frame and says whether it is to come.
template <class Hook>
FrameRun commitFrames(SaveStore& store, const std::string& wal, Hook whileFrames) {
  FrameRun run;
  for (int frame = 0; whileFrames(frame); ++frame) {
    for (int key = 0; key < kKeysPerFrame; ++key) {
      store.setString("KEY" + std::to_string(key), valueFor(frame, key));
    }
    store.setInt("frame", frame);
    store.commitFrame();
    EXPECT_FALSE(store.savingFails()) << "frame " << frame;
    run.putOff += store.hasUnsavedChanges();
    run.largestWal = std::max(run.largestWal, fileSize(wal));
    run.lastFrame = frame;
  }
  return run;
}

// Flushed, the WAL is folded back into the file; reopened, the last frame is all there.
void expectFlushedAndWhole(TempSaveDir& dir, OpenResult& opened, int lastFrame) {
  opened.store->flush();
  EXPECT_LE(fileSize(dir.savePath() + "-wal"), kRestartedWal);
  opened.store.reset();
  OpenResult reopened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(reopened.status, OpenResult::Status::Opened) << reopened.message;
  EXPECT_EQ(reopened.store->getInt("frame"), lastFrame);
  for (int key = 0; key < kKeysPerFrame; ++key) {
    EXPECT_EQ(reopened.store->getString("KEY" + std::to_string(key)), valueFor(lastFrame, key));
  }
}

TEST(SaveStoreCheckpoints, WorkerKeepsTheWalBoundedWhileFramesCommit) {
  TempSaveDir dir;
  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
  const FrameRun run = commitFrames(*opened.store, dir.savePath() + "-wal", allFrames);
  EXPECT_LE(run.largestWal, kWalBound);
  expectFlushedAndWhole(dir, opened, kFrames - 1);
}

// Every sync takes 50 ms, so the worker is far slower than the frames: they are put off
// for most of the run, yet the bound holds and the last frame reaches the file.
TEST(SaveStoreCheckpoints, SlowWorkerStillKeepsTheWalBoundedAndLosesNoCommit) {
  TempSaveDir dir;
  test::TestVfs vfs;
  vfs.setSyncDelay(std::chrono::milliseconds(50));
  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
  const FrameRun run = commitFrames(*opened.store, dir.savePath() + "-wal", allFrames);
  std::cout << "frames: " << kFrames << ", put off: " << run.putOff << ", largest WAL: " << run.largestWal
            << " bytes\n";
  EXPECT_LE(run.largestWal, kWalBound);
  expectFlushedAndWhole(dir, opened, kFrames - 1);
}

// A reader keeps every checkpoint from starting the WAL over: commits go on up to the
// bound and stop there, and go on again once the reader is gone.
TEST(SaveStoreCheckpoints, ReaderInTheWayStopsCommitsAtTheBound) {
  TempSaveDir dir;
  test::TestVfs vfs;
  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
  const std::string wal = dir.savePath() + "-wal";
  commitFrames(*opened.store, wal, [](int frame) { return frame == 0; });
  ReaderInTheWay reader(dir.savePath());
  const std::uintmax_t atTheBound = kWalHeader + CheckpointWorker::kWalBoundPages * kWalFrame;
  SaveStore& store = *opened.store;
  const FrameRun blocked = commitFrames(store, wal, [&](int frame) {
    if (store.hasUnsavedChanges()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return fileSize(wal) < atTheBound && frame < kFramesAtMost;
  });
  EXPECT_GE(blocked.largestWal, atTheBound) << "the WAL grew to the bound";
  const FrameRun atBound = commitFrames(store, wal, [](int frame) { return frame < kFramesAtTheBound; });
  EXPECT_LE(atBound.largestWal, kWalBound);
  EXPECT_EQ(atBound.putOff, kFramesAtTheBound);
  reader.leave();
  // Once the worker has started the WAL over, the put-off keys reach it with the next frame.
  const FrameRun after = commitFrames(store, wal, [&](int frame) {
    if (store.hasUnsavedChanges()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return frame == 0 || (store.hasUnsavedChanges() && frame < kFramesAtMost);
  });
  EXPECT_FALSE(store.hasUnsavedChanges()) << "commits reach the WAL again";
  EXPECT_LE(after.largestWal, kWalBound);
  expectFlushedAndWhole(dir, opened, after.lastFrame);
}

// A reader that stays in the way keeps commits at the bound: after a while the player is
// told progress is not being saved, and told again once it is.
TEST(SaveStoreCheckpoints, StuckAtTheBoundIsReportedAsFailingToSave) {
  TempSaveDir dir;
  test::TestVfs vfs;
  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
  SaveStore& store = *opened.store;
  std::vector<std::string> lines;
  store.setReporter([&lines](StoreNotice, const std::string& line) { lines.push_back(line); });
  const std::string wal = dir.savePath() + "-wal";
  commitFrames(store, wal, [](int frame) { return frame == 0; });
  ReaderInTheWay reader(dir.savePath());
  int frame = 1;
  auto oneFrame = [&] {
    store.setInt("frame", frame++);
    store.commitFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  };
  const std::string bulk(3000, 'b');
  for (int key = 0; !store.savingFails() && frame < kFramesAtMost; ++key) {
    store.setString("BULK" + std::to_string(key % 50), bulk + std::to_string(key));
    oneFrame();
  }
  ASSERT_TRUE(store.savingFails());
  reader.leave();
  while ((store.savingFails() || store.hasUnsavedChanges()) && frame < kFramesAtMost) oneFrame();
  EXPECT_FALSE(store.savingFails());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("cannot save progress (the save's journal is full"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("progress saved again"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace ot
