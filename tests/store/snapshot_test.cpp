/*
 * Tests snapshots from the rules up to the store: which ones are kept, when one falls due, how a
 * time becomes a name, and how a copy is taken, pruned and restored. The retention, schedule and
 * stamp tests work on plain values alone. The later ones go through stores or a SnapshotTaker and
 * hand in their own times where names matter, then look at the files left in a temporary
 * directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/store/snapshot_files.h"
#include "platform/store/snapshot_retention.h"
#include "platform/store/snapshot_schedule.h"
#include "platform/store/snapshot_taker.h"
#include "store/snapshot_fixture.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

using std::chrono::days;
using std::chrono::hours;

TEST(SnapshotRetention, KeepsTheNewestFiveAndTheNewestOfEachOfTheLastSevenDays) {
  // At 18:00 the eight hourly times reach back to 11:00, so they all fall on one day.
  const SnapshotTime now = at(2026, 12, 23, 18);
  struct Case {
    const char* name;
    std::vector<SnapshotTime> taken;
    std::vector<SnapshotTime> dropped;
  };
  std::vector<SnapshotTime> hourly;
  hourly.reserve(8);
  // The list runs from newest to oldest, as does the daily one, so begin() + 5 is the first one
  // beyond the five newest.
  for (int h = 0; h < 8; ++h) hourly.push_back(now - hours(h));
  std::vector<SnapshotTime> daily;
  daily.reserve(10);
  for (int d = 0; d < 10; ++d) daily.push_back(now - days(d));
  // With two a day, the five newest end at 18:00 two days back. The 17:00 one of that day goes,
  // and of the day before only 18:00 stays, as its day's newest. With the clock set ahead, the
  // future snapshot takes one of the five places, so the one four hours old comes sixth and goes.
  const Case cases[] = {
      {"none", {}, {}},
      {"five today", {hourly.begin(), hourly.begin() + 5}, {}},
      // All on one day: the day's newest is among the five anyway.
      {"eight today", hourly, {hourly.begin() + 5, hourly.end()}},
      // One a day for ten days: five newest, days 5 and 6 as the week's, days 7..9 go.
      {"one a day", daily, {daily.begin() + 7, daily.end()}},
      {"two a day for a week",
       {now, now - hours(1), now - days(1), now - days(1) - hours(1), now - days(2), now - days(2) - hours(1),
        now - days(3), now - days(3) - hours(1)},
       {now - days(2) - hours(1), now - days(3) - hours(1)}},
      {"a snapshot from a clock set ahead counts only among the newest",
       {now + days(30), now, now - hours(1), now - hours(2), now - hours(3), now - hours(4)},
       {now - hours(4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SnapshotRetention::toDrop(c.taken, now), c.dropped);
  }
}

TEST(SnapshotSchedule, AfterEveryRaceAndAfterTenMinutesOfPlayThatChangedTheSave) {
  SnapshotSchedule schedule;
  EXPECT_FALSE(schedule.due());
  schedule.ask();
  EXPECT_TRUE(schedule.due());
  // Starting a snapshot uses up the request, so the next one needs a new reason.
  schedule.started();
  schedule.played(SnapshotSchedule::kPlayInterval);
  EXPECT_FALSE(schedule.due()) << "nothing changed";
  // Time and change are both needed, in either order: here the time was already up when the change
  // came.
  schedule.changed();
  EXPECT_TRUE(schedule.due());
  // This also sets the play time back to zero. If the old interval still counted, the change below
  // would make one due at once.
  schedule.started();
  schedule.changed();
  schedule.played(SnapshotSchedule::kPlayInterval - 1);
  EXPECT_FALSE(schedule.due());
}

TEST(SnapshotSchedule, ASaveWithNoneGetsOneOnceTheStartHasSettled) {
  SnapshotSchedule schedule;
  schedule.askOnceSettled();
  // Play time adds up over calls, so two halves reach the settle time, and reaching it exactly is
  // enough.
  schedule.played(SnapshotSchedule::kSettleTime / 2);
  EXPECT_FALSE(schedule.due());
  schedule.played(SnapshotSchedule::kSettleTime / 2);
  EXPECT_TRUE(schedule.due());
  schedule.started();
  schedule.played(SnapshotSchedule::kSettleTime);
  EXPECT_FALSE(schedule.due()) << "once";
}

TEST(SnapshotSchedule, APurchaseAsksForOneUnlessOneWasTakenInTheLastMinuteOfPlay) {
  SnapshotSchedule schedule;
  schedule.askIfStale();
  EXPECT_TRUE(schedule.due()) << "none yet this session";
  schedule.started();
  // The age counts from started(). One short of the interval the request has no effect; played(1)
  // then brings it exactly to the limit, where the next request counts.
  schedule.played(SnapshotSchedule::kPurchaseInterval - 1);
  schedule.askIfStale();
  EXPECT_FALSE(schedule.due());
  schedule.played(1);
  schedule.askIfStale();
  EXPECT_TRUE(schedule.due());
}

TEST(SnapshotStamp, SortsAsTheMomentsAndReadsBackOnlyItsOwnForm) {
  const SnapshotTime time = at(2026, 3, 4, 5, 6, 7);
  EXPECT_EQ(snapshotStamp(time), "20260304-050607");
  EXPECT_EQ(parseSnapshotStamp("20260304-050607"), time);
  // The fields have a fixed width and run from year to second, so sorting the names as text sorts
  // them by time.
  EXPECT_LT(snapshotStamp(time), snapshotStamp(time + std::chrono::seconds(1)));
  // Refused are a missing dash, 30 February, hour 24 with minute 60, a letter among the digits,
  // and anything after the stamp.
  for (const char* bad :
       {"", "20260304050607", "20260230-000000", "20260304-246000", "20260304-05060x", "20260304-050607-1", "new"}) {
    EXPECT_FALSE(parseSnapshotStamp(bad)) << bad;
  }
}

// Both ways of taking one: on the store's thread, and a slice per frame on the main thread.
TEST(Snapshot, IsAPrivateCheckedCopyOfTheSaveNamedByTheGamesClock) {
  for (SnapshotTaker::Mode mode : {SnapshotTaker::Mode::Worker, SnapshotTaker::Mode::MainThreadSlices}) {
    TempSaveDir dir;
    OpenResult opened = SaveStore::openFile(dir.savePath());
    ASSERT_TRUE(opened.store);
    fillSave(*opened.store, 300);
    // The taker is given only the path, so the rows have to be in the file before it starts.
    opened.store->flush();
    const SnapshotTime time = at(2026, 12, 23, 9);
    SnapshotTaker taker(dir.savePath(), mode);
    taker.start(time);
    int frames = 0;
    std::optional<SnapshotTaker::Outcome> outcome;
    // Slices advance only through pump(), which returns an outcome once the copy is done. In
    // worker mode the loop is skipped and finish() below delivers the outcome.
    while (!outcome && mode == SnapshotTaker::Mode::MainThreadSlices) {
      outcome = taker.pump();
      ++frames;
    }
    if (!outcome) outcome = taker.finish();
    ASSERT_TRUE(outcome && outcome->ok) << (outcome ? outcome->line : "no outcome");
    const std::string path = dir.savePath() + ".snapshot-20261223-090000";
    EXPECT_NE(outcome->line.find(path), std::string::npos) << outcome->line;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // Only the owner may read or write the copy, whatever the umask of the process.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Nothing may remain under the pending name once the finished copy has its final one.
    EXPECT_FALSE(std::filesystem::exists(SnapshotFiles::pendingPath(dir.savePath())));
    EXPECT_EQ(entriesOfFile(path), opened.store->entries());
    if (mode == SnapshotTaker::Mode::MainThreadSlices) {
      EXPECT_GT(frames, 3) << "taken in more than one slice";
    }
  }
}

TEST(Snapshot, TheStoreTakesOneOnceTheAskingFrameIsCommittedAndPrunesOldOnes) {
  TempSaveDir dir;
  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_TRUE(opened.store);
  SnapshotTime clock = at(2026, 12, 23, 9);
  opened.store->setClock([&] { return clock; });
  // Three more races than are kept, all within minutes of one day, so the rule of one per day
  // rescues none of the older ones.
  for (int race = 0; race < SnapshotRetention::kNewestKept + 3; ++race) {
    opened.store->setInt("Currency", race);
    opened.store->requestSnapshot();
    opened.store->commitFrame();
    // Closing in each round finishes the copy before the clock moves on; the next round writes
    // through the same store again.
    opened.store->close();
    clock += std::chrono::minutes(1);
  }
  const std::vector<SnapshotFile> kept = SnapshotFiles::list(dir.savePath());
  ASSERT_EQ(kept.size(), size_t{SnapshotRetention::kNewestKept});
  EXPECT_EQ(kept.front().time, clock - std::chrono::minutes(1));
  // Races count from 0, so the last of kNewestKept + 3 wrote kNewestKept + 2. Currency is the only
  // key, so the first entry is the right one.
  EXPECT_EQ(std::get<int32_t>(entriesOfFile(kept.front().path).front().value), SnapshotRetention::kNewestKept + 2);
}

// A race's results ask for a snapshot while an earlier one may still be copied (a headless
// game reaches its results and quits within milliseconds): quitting takes the asked one too.
TEST(Snapshot, OneAskedWhileAnotherIsCopiedIsTakenOnQuit) {
  TempSaveDir dir;
  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_TRUE(opened.store);
  SnapshotTime clock = at(2026, 12, 23, 9);
  opened.store->setClock([&] { return clock; });
  const std::string filler(10000, 'x');
  // 300 strings of 10000 bytes make about 3 MB, enough to keep the first copy busy while the
  // second is asked for.
  for (int key = 0; key < 300; ++key) opened.store->setString("FILLER" + std::to_string(key), filler);
  opened.store->setInt("Currency", 1);
  opened.store->requestSnapshot();
  opened.store->commitFrame();
  opened.store->commitFrame();
  clock += std::chrono::minutes(1);
  opened.store->setInt("Currency", 2);
  opened.store->requestSnapshot();
  opened.store->commitFrame();
  opened.store->close();

  const std::vector<SnapshotFile> kept = SnapshotFiles::list(dir.savePath());
  ASSERT_EQ(kept.size(), size_t{2});
  // The clock moved before the second request, so the newest name carries the later minute.
  EXPECT_EQ(kept.front().time, clock);
  std::vector<SaveEntry> entries = entriesOfFile(kept.front().path);
  // Found by its key, because the filler rows share the save with it.
  auto currency = std::find_if(entries.begin(), entries.end(), [](const SaveEntry& e) { return e.key == "Currency"; });
  ASSERT_NE(currency, entries.end());
  EXPECT_EQ(std::get<int32_t>(currency->value), 2);
}

// The clock going back (summer time ending) or set ahead for a while changes the names,
// never the order: the snapshot taken last is the newest, kept, and what a restore brings.
TEST(Snapshot, TheLastOneTakenIsTheNewestWhateverTheClockSaid) {
  struct Case {
    const char* name;
    std::vector<SnapshotTime> moments;
  };
  const SnapshotTime ten = at(2026, 12, 23, 10);
  // The first case takes six on one day, so one has to go. Ordered by clock time, the last one, at
  // 09:30, would look the oldest and be the one dropped.
  const Case cases[] = {
      {"the clock went back an hour",
       {ten, ten + std::chrono::minutes(1), ten + std::chrono::minutes(2), ten + std::chrono::minutes(3),
        ten + std::chrono::minutes(4), ten - std::chrono::minutes(30)}},
      {"one was taken with the clock a year ahead", {ten + days(365), ten, ten + std::chrono::minutes(1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempSaveDir dir;
    {
      OpenResult opened = SaveStore::openFile(dir.savePath());
      ASSERT_TRUE(opened.store);
      for (size_t i = 0; i < c.moments.size(); ++i) {
        // The moment is copied into the lambda, so the clock stands still for that snapshot.
        opened.store->setClock([moment = c.moments[i]] { return moment; });
        opened.store->setInt("Currency", static_cast<int32_t>(i));
        ASSERT_TRUE(opened.store->takeSnapshotNow());
      }
    }
    const std::vector<SnapshotFile> kept = SnapshotFiles::list(dir.savePath());
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.front().time, c.moments.back());
    EXPECT_LE(kept.size(), size_t{SnapshotRetention::kNewestKept});
    // With the save itself unreadable, opening has to fall back on a snapshot, and the value shows
    // which one it chose.
    writeFileBytes(dir.savePath(), "not a save");
    OpenResult restored = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(restored.status, OpenResult::Status::Recovered) << restored.message;
    // Each snapshot holds its own index, so the last is 5 in the first case and 2 in the second.
    EXPECT_EQ(restored.store->getInt("Currency"), static_cast<int32_t>(c.moments.size() - 1));
  }
}

// A store without a file takes the request and the commit without failing, but no snapshot comes
// of it, even when one is demanded directly.
TEST(Snapshot, TheInMemoryStoreTakesNone) {
  auto store = SaveStore::openInMemory();
  store->requestSnapshot();
  store->commitFrame();
  EXPECT_FALSE(store->takesSnapshots());
  EXPECT_FALSE(store->takeSnapshotNow());
}

}  // namespace
}  // namespace ot
