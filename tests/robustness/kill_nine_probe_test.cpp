/*
 * Kills a writing process again and again and checks that the save keeps the frames it had
 * reported as committed. A forked child writes values that belong together and reports over a file
 * descriptor; the parent then reopens the same file and compares.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>
#include <random>

#include "platform/store/save_store.h"
#include "robustness/robustness_scale.h"
#include "store/forked_writer.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

constexpr int32_t kStartCash = 1'000'000'000;
constexpr int32_t kPrice = 13;

// Cash follows from the frame number alone, so values saved from two different frames do not
// match. Frame 3, for example, gives 999,999,961.
int32_t cashAfter(int32_t frame) { return kStartCash - kPrice * frame; }

// The forked child buys something every frame until it is killed, and reports each frame
// once the store holds nothing uncommitted.
[[noreturn]] void purchaseStorm(const std::string& path, int reportFd) {
  OpenResult opened = SaveStore::openFile(path);
  if (!opened.store) _exit(2);
  // Numbering goes on from the saved frame because all cases share one file.
  for (int32_t frame = opened.store->getInt("frame") + 1;; ++frame) {
    opened.store->setInt("Currency", cashAfter(frame));
    opened.store->setInt("CAR" + std::to_string(frame % 12), 1);
    opened.store->setInt("frame", frame);
    opened.store->commitFrame();
    if (!opened.store->hasUnsavedChanges() && ::write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(3);
  }
}

TEST(Robustness, KillNineDuringPurchaseStormsLosesNoCommittedFrame) {
  const int cases = test::robustnessCases(150);
  std::mt19937 random(912);
  TempSaveDir dir;
  int lost = 0, damaged = 0;
  for (int i = 0; i < cases; ++i) {
    const test::KilledWriter writer = test::killWriterAfter(
        1 + static_cast<int>(random() % 120), [&](int reportFd) { purchaseStorm(dir.savePath(), reportFd); });
    ASSERT_TRUE(writer.started);
    OpenResult reopened = SaveStore::openFile(dir.savePath());
    ASSERT_TRUE(reopened.store) << reopened.message;
    const int32_t frame = reopened.store->getInt("frame");
    damaged += reopened.status != OpenResult::Status::Opened || reopened.store->getInt("Currency") != cashAfter(frame);
    // The report follows the commit, so a kill between them leaves the save ahead, which is fine;
    // being behind means a loss.
    lost += frame < writer.lastReported;
  }
  std::cout << "kill -9 cases: " << cases << ", committed frames lost: " << lost << ", damaged saves: " << damaged
            << "\n";
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(damaged, 0);
}

}  // namespace
}  // namespace ot
