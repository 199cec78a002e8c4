#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/store/save_store.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

constexpr int kFrames = 1500;
constexpr int kKeysPerFrame = 10;
// Without checkpoints these frames would leave about 70 MB of WAL.
constexpr std::uintmax_t kWalBound = 16u << 20;
// After a flush the worker starts the WAL over with one small commit of its own: a header
// and one page frame.
constexpr std::uintmax_t kRestartedWal = 32 + 24 + 4096;

std::uintmax_t fileSize(const std::string& path) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path, missing);
  return missing ? 0 : size;
}

std::string valueFor(int frame, int key) {
  return std::string(3000, static_cast<char>('a' + key)) + std::to_string(frame);
}

// The main thread commits as fast as it can while the worker checkpoints on its own
// connection: the WAL stays bounded, and flush folds it back into the file.
TEST(SaveStoreCheckpoints, WorkerKeepsTheWalBoundedWhileFramesCommit) {
  TempSaveDir dir;
  const std::string wal = dir.savePath() + "-wal";
  {
    OpenResult opened = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
    std::uintmax_t largestWal = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int key = 0; key < kKeysPerFrame; ++key) {
        opened.store->setString("KEY" + std::to_string(key), valueFor(frame, key));
      }
      opened.store->setInt("frame", frame);
      opened.store->commitFrame();
      largestWal = std::max(largestWal, fileSize(wal));
    }
    EXPECT_LT(largestWal, kWalBound);
    opened.store->flush();
    EXPECT_LE(fileSize(wal), kRestartedWal);
  }
  OpenResult reopened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(reopened.status, OpenResult::Status::Opened) << reopened.message;
  EXPECT_EQ(reopened.store->getInt("frame"), kFrames - 1);
  for (int key = 0; key < kKeysPerFrame; ++key) {
    EXPECT_EQ(reopened.store->getString("KEY" + std::to_string(key)), valueFor(kFrames - 1, key));
  }
}

}  // namespace
}  // namespace ot
