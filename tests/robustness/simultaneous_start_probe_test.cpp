/*
 * Lets several processes open the same damaged save at once and checks that exactly one of them
 * gets to play, on the newest snapshot. For each case the parent prepares the save, forks the
 * games and holds them at a start pipe. It then releases them together, collects one report from
 * each, and only afterwards closes the release pipe that lets them exit. That order keeps the
 * winner's store open until the other game has had its answer.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <iostream>

#include "platform/store/save_store.h"
#include "platform/store/snapshot_files.h"
#include "robustness/robustness_scale.h"
#include "store/snapshot_fixture.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

constexpr int kGames = 2;
constexpr int32_t kNewestCash = 777;

// Travels through the pipe as raw bytes, so it holds only plain integers. A write this small is
// atomic on a pipe, so reports from two games cannot mix.
struct Report {
  int32_t status = -1;
  int32_t cash = -1;
};

// A damaged save with two good snapshots, the newest holding kNewestCash.
void damagedSaveWithSnapshots(const std::string& path) {
  {
    // The inner block closes the store before its file is overwritten below.
    OpenResult opened = SaveStore::openFile(path);
    ASSERT_TRUE(opened.store) << opened.message;
    fillSave(*opened.store, 20);
    for (int32_t cash : {111, kNewestCash}) {
      // Gives the snapshots different times in the right order: 111 % 60 is second 51 and 777 % 60
      // is second 57, so the one with kNewestCash is the later.
      opened.store->setClock([cash] { return at(2026, 12, 23, 9, 0, cash % 60); });
      opened.store->setInt("Currency", cash);
      ASSERT_TRUE(opened.store->takeSnapshotNow());
    }
  }
  writeFileBytes(path, std::string(5000, '\x9c'));
}

// Each game waits for the start, opens the save, reports, and keeps it open until the
// release pipe is closed.
[[noreturn]] void game(const std::string& path, int startFd, int releaseFd, int reportFd) {
  char go = 0;
  if (::read(startFd, &go, 1) != 1) _exit(2);
  OpenResult opened = SaveStore::openFile(path);
  Report report{static_cast<int32_t>(opened.status), opened.store ? opened.store->getInt("Currency") : -1};
  if (::write(reportFd, &report, sizeof report) != sizeof report) _exit(3);
  // The read returns 0 once no process holds the write end any more. Until then the opened store
  // stays alive, and with it the claim on the save.
  while (::read(releaseFd, &go, 1) > 0) {}
  _exit(0);
}

struct Pipe {
  std::array<int, 2> fds{-1, -1};
  Pipe() { EXPECT_EQ(::pipe(fds.data()), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
  void closeEnd(int end) {
    ::close(fds[end]);
    // Marks the end as closed, so the destructor does not close a number the system may have given
    // out again.
    fds[end] = -1;
  }
};

std::array<Report, kGames> startAtOnce(const std::string& path) {
  Pipe start, release, reports;
  std::array<pid_t, kGames> children{};
  for (pid_t& child : children) {
    child = ::fork();
    EXPECT_GE(child, 0);
    if (child == 0) {
      start.closeEnd(1);
      // A child that kept its copy of this write end would wait for itself forever, as its read
      // would never see the end of the pipe.
      release.closeEnd(1);
      reports.closeEnd(0);
      game(path, start.fds[0], release.fds[0], reports.fds[1]);
    }
  }
  start.closeEnd(0);
  release.closeEnd(0);
  reports.closeEnd(1);
  const std::array<char, kGames> go{};
  // One byte for each game, written only after all are forked, so none gets a head start.
  EXPECT_EQ(::write(start.fds[1], go.data(), go.size()), kGames);
  std::array<Report, kGames> got{};
  // All reports must be in before the release end closes. Otherwise the first game could exit
  // early and the second would find the save free.
  for (Report& report : got) EXPECT_EQ(::read(reports.fds[0], &report, sizeof report), ssize_t{sizeof report});
  release.closeEnd(1);
  for (pid_t child : children) ::waitpid(child, nullptr, 0);
  return got;
}

// Both games race through the lock, the setting aside and the restore: one plays, on the
// newest snapshot, and the other is told the save is in use.
TEST(Robustness, SimultaneousStartsOnADamagedSaveRunExactlyOneGame) {
  const int cases = test::robustnessCases(30);
  int bothRan = 0, noneRan = 0, olderRestored = 0, newestSetAside = 0;
  for (int i = 0; i < cases; ++i) {
    TempSaveDir dir;
    damagedSaveWithSnapshots(dir.savePath());
    // The list starts with the newest snapshot. Its path is kept to see afterwards whether the
    // race moved that file away.
    const std::string newest = SnapshotFiles::list(dir.savePath()).at(0).path;
    int ran = 0;
    for (const Report& report : startAtOnce(dir.savePath())) {
      // This is the right answer for the game that lost the race, so it does not count as having
      // run.
      if (report.status == static_cast<int32_t>(OpenResult::Status::Locked)) continue;
      ++ran;
      EXPECT_EQ(report.status, static_cast<int32_t>(OpenResult::Status::Recovered));
      olderRestored += report.cash != kNewestCash;
    }
    bothRan += ran > 1;
    noneRan += ran == 0;
    newestSetAside += SnapshotFiles::list(dir.savePath()).at(0).path != newest;
  }
  std::cout << "simultaneous starts: " << cases << ", both ran: " << bothRan << ", none ran: " << noneRan
            << ", an older snapshot restored: " << olderRestored << ", the newest set aside: " << newestSetAside
            << "\n";
  EXPECT_EQ(bothRan, 0);
  EXPECT_EQ(noneRan, 0);
  EXPECT_EQ(olderRestored, 0);
  EXPECT_EQ(newestSetAside, 0);
}

}  // namespace
}  // namespace ot
