/*
 * Runs the same leaderboard checks against the SQLite and the PostgreSQL store, both opened
 * through openBoardStore and used only through the BoardStore interface. Tests fill a board with
 * keepRun and read it back with top, atRank and around, mostly as short rank and name strings. The
 * first argument of these calls selects a separate board, so runs kept under one number do not
 * show under another. A last test, for SQLite alone, covers a write that fails.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>

#include "postgres_cluster.h"
#include "server/board_store.h"
#include "server_fixture.h"

namespace ot {
namespace {

using server::BoardEntry;

// Both stores behave alike; the PostgreSQL one runs on a throwaway cluster of its own.
class BoardStoreTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    std::string error;
    if (GetParam()) {
      cluster_ = std::make_unique<test::PostgresCluster>();
      // A machine without PostgreSQL skips these cases instead of failing them.
      if (cluster_->address.empty()) GTEST_SKIP() << "no PostgreSQL cluster could start";
      store_ = server::openBoardStore(cluster_->address, error);
    } else {
      store_ = server::openBoardStore(file_.path, error);
    }
    ASSERT_TRUE(store_) << error;
  }
  // Members are destroyed in reverse order, so the store goes first, before the cluster or file it
  // works on.
  test::TempBoardFile file_;
  std::unique_ptr<test::PostgresCluster> cluster_;
  std::unique_ptr<server::BoardStore> store_;
};

// Puts ranks and names into one string, such as "1:Cy 2:Bob " with a space at the end, so that a
// single comparison checks order, numbering and length.
std::string names(const std::vector<BoardEntry>& entries) {
  std::string out;
  for (const BoardEntry& e : entries) out += std::to_string(e.rank) + ":" + e.name + " ";
  return out;
}

TEST_P(BoardStoreTest, RanksByScoreThenByWhoGotThereFirstAndKeepsEachPlayersBest) {
  server::BoardStore& s = *store_;
  EXPECT_EQ(s.keepRun(1, "player-a", "Ann", 500, "ra")->rank, 1);
  EXPECT_EQ(s.keepRun(1, "player-b", "Bob", 700, "rb")->rank, 1);
  // Bob's 700 leads and Ann had her 500 first, so Cy's 500 comes third.
  EXPECT_EQ(s.keepRun(1, "player-c", "Cy", 500, "rc")->rank, 3) << "a tie goes to the earlier run";
  BoardEntry worse = s.keepRun(1, "player-a", "Ann", 100, "worse").value();
  EXPECT_EQ(worse.rank, 2);
  EXPECT_EQ(worse.score, 500) << "a lower run does not replace the kept one";
  EXPECT_EQ(s.keepRun(1, "player-c", "Cy", 900, "rc2")->rank, 1);
  EXPECT_EQ(s.keepRun(1, "player-c", "Cy", 900, "rc2")->rank, 1) << "a run sent twice counts once";
  // This run belongs to board 2 and must not change Ann's 500 on board 1 below.
  s.keepRun(2, "player-a", "Ann", 5, "other day");
  EXPECT_EQ(names(s.top(1, 10)), "1:Cy 2:Bob 3:Ann ");
  EXPECT_EQ(names(s.top(1, 2)), "1:Cy 2:Bob ");
  EXPECT_EQ(names(s.top(3, 10)), "");
  EXPECT_EQ(s.atRank(1, 1)->recording, "rc2");
  EXPECT_EQ(s.atRank(1, 3)->recording, "ra");
  // Ranks count from 1 and three players are on the board, so 4, 0 and negative ranks have no
  // entry.
  EXPECT_FALSE(s.atRank(1, 4));
  EXPECT_FALSE(s.atRank(1, 0));
  EXPECT_FALSE(s.atRank(1, -7));
}

TEST_P(BoardStoreTest, AroundShowsThePlayersNeighbours) {
  // Scores fall by one per player, so player-110 has 990 points and rank 11.
  for (int i = 0; i < 20; ++i)
    store_->keepRun(7, "player-" + std::to_string(100 + i), "P" + std::to_string(i), 1000 - i, "r");
  EXPECT_EQ(names(store_->around(7, "player-110", 2)), "9:P8 10:P9 11:P10 12:P11 13:P12 ");
  // At either end of the board the missing neighbours are left out, not made up for from the other
  // side.
  EXPECT_EQ(names(store_->around(7, "player-100", 2)), "1:P0 2:P1 3:P2 ");
  EXPECT_EQ(names(store_->around(7, "player-119", 1)), "19:P18 20:P19 ");
  EXPECT_TRUE(store_->around(7, "player-nobody", 2).empty());
  std::vector<server::BoardEntry> near = store_->around(7, "player-110", 2);
  EXPECT_EQ(std::count_if(near.begin(), near.end(), [](const auto& e) { return e.own; }), 1);
  EXPECT_TRUE(near[2].own) << "the asking player's row is marked";
}

TEST_P(BoardStoreTest, TextIsStoredAsGivenNeverAsSql) {
  // The quote would end a text literal if the value were pasted into a statement. The reads below
  // need both the table and the exact text to have survived.
  const std::string odd = "x'); DROP TABLE runs; --";
  store_->keepRun(3, odd, odd, 1, odd);
  EXPECT_EQ(store_->top(3, 1).at(0).name, odd);
  EXPECT_EQ(store_->atRank(3, 1)->recording, odd);
  // A reach of 0 returns just the player's own row, found by the odd id.
  EXPECT_EQ(store_->around(3, odd, 0).size(), 1u);
}

TEST(SqliteBoardStore, AFailedWriteIsReportedNotRanked) {
  test::TempBoardFile file;
  std::string error;
  auto store = server::openBoardStore(file.path, error);
  ASSERT_TRUE(store) << error;
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.path.c_str(), &other), SQLITE_OK);
  // A second connection drops the table behind the open store, so its next write has to fail.
  // keepRun must then return no entry instead of a rank for a run that was never kept.
  EXPECT_EQ(sqlite3_exec(other, "DROP TABLE runs", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_FALSE(store->keepRun(1, "player-a", "Ann", 5, "r"));
}

INSTANTIATE_TEST_SUITE_P(Stores, BoardStoreTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "PostgreSQL" : "SQLite"; });

}  // namespace
}  // namespace ot
