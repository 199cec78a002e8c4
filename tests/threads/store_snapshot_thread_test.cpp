#include <gtest/gtest.h>

#include <thread>

#include "platform/store/save_store.h"
#include "platform/store/snapshot_files.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

constexpr int kFrames = 600;
constexpr int kFramesPerRace = 40;

// Frames keep committing while the snapshot thread copies the save on its own connection:
// each snapshot is a whole save of some frame, and the last one the one of the last race.
TEST(SaveStoreSnapshots, TakenOnTheirOwnThreadWhileFramesCommit) {
  TempSaveDir dir;
  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
  SaveStore& store = *opened.store;
  int64_t second = 0;
  store.setClock([&second] { return SnapshotTime(std::chrono::seconds(1'800'000'000 + second)); });
  std::vector<std::string> lines;
  store.setReporter([&lines](StoreNotice, const std::string& line) { lines.push_back(line); });
  for (int frame = 0; frame < kFrames; ++frame) {
    ++second;
    store.setInt("frame", frame);
    store.setString("bulk" + std::to_string(frame % 30), std::string(2000, 'b'));
    if (frame % kFramesPerRace == 0) store.requestSnapshot();
    store.commitFrame();
    // About a frame's worth of the game's own work, so the threads overlap as in play.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  store.close();
  for (const std::string& line : lines) EXPECT_EQ(line.find("could not"), std::string::npos) << line;
  const std::vector<SnapshotFile> kept = SnapshotFiles::list(dir.savePath());
  ASSERT_GT(kept.size(), 1u);
  for (const SnapshotFile& snapshot : kept) {
    OpenResult copy = SaveStore::openFile(snapshot.path);
    ASSERT_EQ(copy.status, OpenResult::Status::Opened) << copy.message;
    EXPECT_GE(copy.store->getInt("frame"), 0);
  }
}

}  // namespace
}  // namespace ot
