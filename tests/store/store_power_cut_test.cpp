#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "platform/store/save_store.h"
#include "store/temp_save_dir.h"
#include "support/test_vfs.h"

namespace ot {
namespace {

constexpr int kDefaultCuts = 1000;
constexpr int kMaxFramesPerRun = 300;
constexpr int kMaxWritesBeforeCut = 700;
constexpr int32_t kStartCash = 1'000'000'000;
constexpr int32_t kPrice = 7;
// Short, so the worker's timed syncs land all through each run.
constexpr std::chrono::milliseconds kSyncInterval{2};

int cutCount() {
  const char* wanted = std::getenv("OT_POWER_CUTS");
  return wanted ? std::atoi(wanted) : kDefaultCuts;
}

int32_t cashAfter(int32_t frame) { return kStartCash - kPrice * frame; }
std::string itemKey(int32_t frame) { return "ITEM" + std::to_string(frame % 16); }

// One purchase a frame: cash down, an item owned, the frame number; now and then a large
// value so the WAL grows and checkpoints run, and now and then a flush.
void buy(SaveStore& store, int32_t frame, std::mt19937& random) {
  store.setInt("Currency", cashAfter(frame));
  store.setInt(itemKey(frame), frame);
  store.setInt("frame", frame);
  if (frame % 5 == 0)
    store.setString("BULK" + std::to_string(frame % 4), std::string(3000, 'b') + std::to_string(frame));
  if (random() % 64 == 0) {
    store.flush();
  } else {
    store.commitFrame();
  }
}

struct Tally {
  int cuts = 0;
  int integrityFailures = 0;
  int syncedFramesLost = 0;
  int tornStates = 0;
  int64_t framesCommitted = 0;
};

// Every key must come from one single frame (a commit is all or nothing), and that frame
// must be no older than the last one the WAL sync covered.
void checkReopened(const SaveStore& store, int32_t lastSynced, int32_t lastTried, Tally& tally) {
  const int32_t frame = store.getInt("frame");
  if (frame < lastSynced) ++tally.syncedFramesLost;
  if (frame > lastTried || store.getInt("Currency") != cashAfter(frame) ||
      (frame > 0 && store.getInt(itemKey(frame)) != frame)) {
    ++tally.tornStates;
    ADD_FAILURE() << "frame " << frame << " of " << lastTried << ", cash " << store.getInt("Currency") << " for "
                  << cashAfter(frame) << ", item " << store.getInt(itemKey(frame));
  }
}

TEST(SaveStorePowerCut, CutsDuringAPurchaseStormKeepTheSaveWholeAndEverySyncedFrame) {
  TempSaveDir dir;
  test::TestVfs vfs;
  std::mt19937 random(20261224);
  Tally tally;
  // A frame lost in one run can come back after a later run rewrote the same bytes before
  // it, since both runs wrote it alike; so the bound is the highest frame any run tried.
  int32_t highestTried = 0;
  OpenResult opened = SaveStore::openFile(dir.savePath(), kSyncInterval);
  ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
  for (int cut = 0; cut < cutCount(); ++cut) {
    const int32_t first = opened.store->getInt("frame") + 1;
    int32_t lastSynced = first - 1;
    std::vector<std::pair<int32_t, uint64_t>> committed;
    vfs.cutAtWrite(vfs.writeCount() + 1 + random() % kMaxWritesBeforeCut);
    int32_t frame = first;
    for (; frame < first + kMaxFramesPerRun && !vfs.isCut(); ++frame) {
      buy(*opened.store, frame, random);
      if (!opened.store->hasUnsavedChanges() && !vfs.isCut()) committed.emplace_back(frame, vfs.writeCount());
    }
    vfs.cut();
    const uint64_t covered = vfs.writesCoveredByLastWalSync();
    for (const auto& [done, writes] : committed)
      if (writes <= covered) lastSynced = done;
    tally.framesCommitted += static_cast<int64_t>(committed.size());
    opened.store.reset();
    vfs.writeImagesAfterCut(random);
    ++tally.cuts;

    opened = SaveStore::openFile(dir.savePath(), kSyncInterval);
    ASSERT_TRUE(opened.store) << opened.message;
    if (opened.status != OpenResult::Status::Opened) {
      ++tally.integrityFailures;
      ADD_FAILURE() << "cut " << cut << ": " << opened.message;
      continue;
    }
    highestTried = std::max(highestTried, frame - 1);
    checkReopened(*opened.store, lastSynced, highestTried, tally);
  }
  std::cout << "power cuts: " << tally.cuts << ", integrity failures: " << tally.integrityFailures
            << ", frames lost that the last sync covered: " << tally.syncedFramesLost
            << ", torn states: " << tally.tornStates << ", frames committed: " << tally.framesCommitted << "\n";
  EXPECT_EQ(tally.integrityFailures, 0);
  EXPECT_EQ(tally.syncedFramesLost, 0);
  EXPECT_EQ(tally.tornStates, 0);
}

}  // namespace
}  // namespace ot
