#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/save_store.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

constexpr const char* kRefuseWrites =
    "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no room left'); END";
constexpr const char* kAcceptWrites = "DROP TRIGGER refuse";

struct Reported {
  StoreNotice notice;
  std::string line;
};

class FailingWrites : public ::testing::Test {
protected:
  void SetUp() override {
    opened_ = SaveStore::openFile(dir_.savePath());
    ASSERT_EQ(opened_.status, OpenResult::Status::Opened) << opened_.message;
    store().setReporter([this](StoreNotice notice, const std::string& line) { reported_.push_back({notice, line}); });
  }
  SaveStore& store() { return *opened_.store; }
  void frames(int count) {
    for (int i = 0; i < count; ++i) store().commitFrame();
  }

  TempSaveDir dir_;
  OpenResult opened_;
  std::vector<Reported> reported_;
};

TEST_F(FailingWrites, OneErrorLineKeysKeptAndSavedOnceWritesWorkAgain) {
  runSql(dir_.savePath(), kRefuseWrites);
  store().setInt("Currency", 900);
  frames(600);
  ASSERT_EQ(reported_.size(), 1u) << "one line for the whole run of failures";
  EXPECT_EQ(reported_[0].notice, StoreNotice::Error);
  EXPECT_NE(reported_[0].line.find("cannot save progress (no room left)"), std::string::npos) << reported_[0].line;
  EXPECT_TRUE(store().savingFails());
  EXPECT_TRUE(store().hasUnsavedChanges());
  EXPECT_EQ(store().getInt("Currency"), 900);

  runSql(dir_.savePath(), kAcceptWrites);
  frames(CommitRetry::kLongestWaitFrames + 1);
  EXPECT_FALSE(store().savingFails());
  EXPECT_FALSE(store().hasUnsavedChanges());
  ASSERT_EQ(reported_.size(), 2u);
  EXPECT_EQ(reported_[1].notice, StoreNotice::Info);
  EXPECT_NE(reported_[1].line.find("progress saved again"), std::string::npos) << reported_[1].line;

  opened_.store.reset();
  OpenResult reopened = SaveStore::openFile(dir_.savePath());
  ASSERT_TRUE(reopened.store) << reopened.message;
  EXPECT_EQ(reopened.store->getInt("Currency"), 900);
}

TEST_F(FailingWrites, RetriesComeLessAndLessOften) {
  runSql(dir_.savePath(), kRefuseWrites);
  store().setInt("Currency", 1);
  frames(1000);
  // 1, 2, 4, ... 128 frames apart, then every 128.
  EXPECT_GE(store().failedAttempts(), 8);
  EXPECT_LE(store().failedAttempts(), 1000 / CommitRetry::kLongestWaitFrames + 8);
}

TEST_F(FailingWrites, QuittingWithWritesPendingReportsWhatIsLost) {
  runSql(dir_.savePath(), kRefuseWrites);
  store().setInt("Currency", 5);
  store().setString("PlayDate", "12/23/2026 4:51:13 AM");
  store().close();
  ASSERT_FALSE(reported_.empty());
  EXPECT_EQ(reported_.back().notice, StoreNotice::Error);
  EXPECT_EQ(reported_.back().line, "quitting with 2 changed keys not saved, lost: Currency PlayDate");
}

}  // namespace
}  // namespace ot
