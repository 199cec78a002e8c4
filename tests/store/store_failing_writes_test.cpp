/*
 * Makes commits fail under a running store and checks that no change is dropped or reported twice.
 * The fixture opens a real save and collects each report, while a Fault switches the failure on
 * and off from outside the store. Retries are counted in commitFrame calls, so the tests run
 * frames instead of waiting. Once the fault ends, the pending keys must reach the file; if the
 * store closes first, it must name what is lost.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/store/save_store.h"
#include "store/temp_save_dir.h"
#include "support/test_vfs.h"

namespace ot {
namespace {

struct Reported {
  StoreNotice notice;
  std::string line;
};

// Two ways commits fail: the disk is full, or the database refuses the insert.
struct Fault {
  // The name labels the trace, while the reason is the error text that must show up in the store's
  // report.
  const char* name;
  const char* reason;
  // Called with true to start the failure and with false to end it. Each fault uses just the
  // argument it needs, the VFS or the path of the save.
  std::function<void(test::TestVfs&, const std::string& save, bool failing)> set;
};

const Fault kFaults[] = {
    {"a full disk", "database or disk is full",
     [](test::TestVfs& vfs, const std::string&, bool failing) { vfs.setDiskFull(failing); }},
    {"a rejected insert", "no room left",
     [](test::TestVfs&, const std::string& save, bool failing) {
       // The trigger lives in the save itself, so it acts on the store's own connection and lasts
       // until dropped. RAISE(ABORT) fails the insert with the given text, which is the reason the
       // test looks for.
       runSql(save, failing
                        ? "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no room left'); END"
                        : "DROP TRIGGER refuse");
     }},
};

class FailingWrites : public ::testing::Test {
 protected:
  void open() {
    opened_ = SaveStore::openFile(dir_.savePath());
    ASSERT_EQ(opened_.status, OpenResult::Status::Opened) << opened_.message;
    store().setReporter([this](StoreNotice notice, const std::string& line) { reported_.push_back({notice, line}); });
    // Frames put their commits off until the worker has the WAL ready; a flush waits for it.
    store().flush();
  }
  SaveStore& store() { return *opened_.store; }
  void frames(int count) {
    for (int i = 0; i < count; ++i) store().commitFrame();
  }
  void fail(const Fault& fault, bool failing) { fault.set(vfs_, dir_.savePath(), failing); }

  // In this order, so the store goes first: its last flush still reports, and through the VFS.
  test::TestVfs vfs_;
  TempSaveDir dir_;
  std::vector<Reported> reported_;
  OpenResult opened_;
};

TEST_F(FailingWrites, OneErrorLineKeysKeptAndSavedOnceWritesWorkAgain) {
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    // Both faults run on the same save, so each gets its own amount, 900 and then 901. A value
    // left over from the first can't pass for the second.
    const int32_t cash = 900 + static_cast<int32_t>(&fault - kFaults);
    reported_.clear();
    open();
    fail(fault, true);
    store().setInt("Currency", cash);
    // Long enough for many failed retries, which must not add further lines.
    frames(600);
    ASSERT_EQ(reported_.size(), 1u) << "one line for the whole run of failures";
    EXPECT_EQ(reported_[0].notice, StoreNotice::Error);
    EXPECT_NE(reported_[0].line.find(std::string("cannot save progress (") + fault.reason + ")"), std::string::npos)
        << reported_[0].line;
    EXPECT_TRUE(store().savingFails());
    EXPECT_TRUE(store().hasUnsavedChanges());
    EXPECT_EQ(store().getInt("Currency"), cash);

    fail(fault, false);
    // The fault may end just after a failed try, with the longest wait still ahead. One frame more
    // than that wait is sure to include a retry.
    frames(CommitRetry::kLongestWaitFrames + 1);
    EXPECT_FALSE(store().savingFails());
    EXPECT_FALSE(store().hasUnsavedChanges());
    ASSERT_EQ(reported_.size(), 2u);
    EXPECT_EQ(reported_[1].notice, StoreNotice::Info);
    EXPECT_NE(reported_[1].line.find("progress saved again"), std::string::npos) << reported_[1].line;

    // The save admits one store at a time, so this one must go before the file is opened again.
    // The reopened store goes at the end of each pass, which frees the save for the next fault.
    opened_.store.reset();
    OpenResult reopened = SaveStore::openFile(dir_.savePath());
    ASSERT_EQ(reopened.status, OpenResult::Status::Opened) << reopened.message;
    EXPECT_EQ(reopened.store->getInt("Currency"), cash);
  }
}

TEST_F(FailingWrites, RetriesComeLessAndLessOften) {
  open();
  fail(kFaults[0], true);
  store().setInt("Currency", 1);
  frames(1000);
  // 1, 2, 4, ... 128 frames apart, then every 128.
  EXPECT_GE(store().failedAttempts(), 8);
  // Waits of 1, 2, 4 up to 128 frames add up to 255, and the other 745 frames hold five more full
  // waits. That fits under the bound of 1000 / 128 + 8, which is 15 in whole numbers.
  EXPECT_LE(store().failedAttempts(), 1000 / CommitRetry::kLongestWaitFrames + 8);
  fail(kFaults[0], false);
}

TEST_F(FailingWrites, QuittingWithWritesPendingReportsWhatIsLost) {
  open();
  fail(kFaults[1], true);
  store().setInt("Currency", 5);
  store().setString("PlayDate", "12/23/2026 4:51:13 AM");
  store().close();
  ASSERT_FALSE(reported_.empty());
  // A failed try may have been reported before this, so only the last line is checked.
  EXPECT_EQ(reported_.back().notice, StoreNotice::Error);
  EXPECT_EQ(reported_.back().line, "quitting with 2 changed keys not saved, lost: Currency PlayDate");
}

}  // namespace
}  // namespace ot
