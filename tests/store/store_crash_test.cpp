#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/save_store.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

constexpr int kFramesBeforeKill = 400;

// Runs in the forked child until killed: one new key per frame, plus a large value so the
// WAL fills and the checkpoint worker is busy when the kill lands. Each frame number is
// reported once the store holds no uncommitted keys (a frame's commit waits for a later
// frame while the worker checkpoints).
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
    if (opened.store->hasUnsavedChanges()) {
      continue;
    }
    if (::write(reportFd, &frame, sizeof frame) != sizeof frame) {
      _exit(3);
    }
  }
}

int32_t lastReportedFrame(int reportFd, pid_t child) {
  int32_t frame = -1;
  int32_t got = 0;
  while (frame < kFramesBeforeKill && ::read(reportFd, &got, sizeof got) == sizeof got) {
    frame = got;
  }
  ::kill(child, SIGKILL);
  while (::read(reportFd, &got, sizeof got) == sizeof got) {
    frame = got;
  }
  return frame;
}

TEST(SaveStoreCrash, KillNineKeepsEveryCommittedFrame) {
  TempSaveDir dir;
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(report[0]);
    writeFramesForever(dir.savePath(), report[1]);
  }
  ::close(report[1]);
  const int32_t last = lastReportedFrame(report[0], child);
  ::close(report[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself, status " << status;
  ASSERT_GE(last, kFramesBeforeKill);

  OpenResult reopened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(reopened.status, OpenResult::Status::Opened) << reopened.message;
  for (int32_t frame = 0; frame <= last; ++frame) {
    ASSERT_EQ(reopened.store->getInt("frame" + std::to_string(frame)), frame) << "frame " << frame << " of " << last;
  }
}

}  // namespace
}  // namespace ot
