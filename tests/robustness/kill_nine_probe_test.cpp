#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <random>

#include "platform/store/save_store.h"
#include "robustness/robustness_scale.h"
#include "store/forked_writer.h"
#include "store/temp_save_dir.h"
#include "support/test_vfs.h"

namespace ot {
namespace {

constexpr int32_t kStartCash = 1'000'000'000;
constexpr int32_t kPrice = 13;

// Cash follows from the frame number alone, so values saved from two different frames do not
// match. Frame 3, for example, gives 999,999,961.
int32_t cashAfter(int32_t frame) { return kStartCash - kPrice * frame; }

// The forked child buys something every frame until it is killed, and reports each frame
// once its commit returned: a frame the game finished must survive the kill. With a sync
// delay every fsync is that slow, as on a phone's flash under load, so the kill lands while
// the checkpoint worker is still syncing.
[[noreturn]] void purchaseStorm(const std::string& path, std::chrono::milliseconds syncDelay, int reportFd) {
  std::optional<test::TestVfs> slowDisk;
  if (syncDelay.count() > 0) {
    slowDisk.emplace();
    slowDisk->setSyncDelay(syncDelay);
  }
  OpenResult opened = SaveStore::openFile(path);
  if (!opened.store) _exit(2);
  for (int32_t frame = opened.store->getInt("frame") + 1;; ++frame) {
    opened.store->setInt("Currency", cashAfter(frame));
    opened.store->setInt("CAR" + std::to_string(frame % 12), 1);
    opened.store->setInt("frame", frame);
    opened.store->commitFrame();
    if (!opened.store->savingFails() && ::write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(3);
  }
}

struct Losses {
  int cases = 0;
  int lost = 0;
  int damaged = 0;
  int32_t framesLost = 0;
};

Losses killStorms(int cases, std::chrono::milliseconds syncDelay, std::mt19937& random) {
  TempSaveDir dir;
  Losses losses;
  for (; losses.cases < cases; ++losses.cases) {
    const test::KilledWriter writer = test::killWriterAfter(1 + static_cast<int>(random() % 120), [&](int reportFd) {
      purchaseStorm(dir.savePath(), syncDelay, reportFd);
    });
    EXPECT_TRUE(writer.started);
    OpenResult reopened = SaveStore::openFile(dir.savePath());
    if (!reopened.store) {
      ADD_FAILURE() << reopened.message;
      return losses;
    }
    const int32_t frame = reopened.store->getInt("frame");
    losses.damaged +=
        reopened.status != OpenResult::Status::Opened || reopened.store->getInt("Currency") != cashAfter(frame);
    losses.lost += frame < writer.lastReported;
    losses.framesLost = std::max(losses.framesLost, writer.lastReported - frame);
  }
  return losses;
}

// Seeded and short by default; OT_ROBUSTNESS_SCALE makes it long.
TEST(Robustness, KillNineDuringPurchaseStormsLosesNoCommittedFrame) {
  std::mt19937 random(912);
  for (const std::chrono::milliseconds syncDelay : {std::chrono::milliseconds(0), std::chrono::milliseconds(100)}) {
    const Losses losses = killStorms(test::robustnessCases(syncDelay.count() ? 50 : 150), syncDelay, random);
    std::cout << "kill -9 cases with " << syncDelay.count() << " ms syncs: " << losses.cases
              << ", cases that lost completed frames: " << losses.lost << " (at most " << losses.framesLost
              << " frames), damaged saves: " << losses.damaged << "\n";
    EXPECT_EQ(losses.lost, 0);
    EXPECT_EQ(losses.damaged, 0);
  }
}

}  // namespace
}  // namespace ot
