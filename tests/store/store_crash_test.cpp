#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/store/save_store.h"
#include "store/forked_writer.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

constexpr int kFramesBeforeKill = 400;

// Runs in the forked child until killed: one new key per frame, plus a large value so the
// WAL fills and the checkpoint worker is busy when the kill lands. Each frame number is
// reported once its commit returned, whether its keys reached the WAL or were put off while
// the worker checkpoints.
[[noreturn]] void writeFramesForever(const std::string& path, int reportFd) {
  OpenResult opened = SaveStore::openFile(path);
  if (!opened.store) {
    _exit(2);
  }
  const std::string bulk(3000, 'x');
  for (int32_t frame = 0;; ++frame) {
    opened.store->setInt("frame" + std::to_string(frame), frame);
    opened.store->setString("bulk" + std::to_string(frame % 20), bulk + std::to_string(frame));
    opened.store->commitFrame();
    if (opened.store->savingFails()) {
      continue;
    }
    if (::write(reportFd, &frame, sizeof frame) != sizeof frame) {
      _exit(3);
    }
  }
}

TEST(SaveStoreCrash, KillNineKeepsEveryCommittedFrame) {
  TempSaveDir dir;
  const test::KilledWriter writer =
      test::killWriterAfter(kFramesBeforeKill, [&](int reportFd) { writeFramesForever(dir.savePath(), reportFd); });
  ASSERT_TRUE(writer.started);
  ASSERT_TRUE(writer.killedByTheSignal) << "child ended by itself";
  ASSERT_GE(writer.lastReported, kFramesBeforeKill - 1);

  OpenResult reopened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(reopened.status, OpenResult::Status::Opened) << reopened.message;
  for (int32_t frame = 0; frame <= writer.lastReported; ++frame) {
    ASSERT_EQ(reopened.store->getInt("frame" + std::to_string(frame)), frame)
        << "frame " << frame << " of " << writer.lastReported;
  }
}

}  // namespace
}  // namespace ot
