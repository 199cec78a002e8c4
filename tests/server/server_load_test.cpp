/*
 * Posts recorded runs to a running board server from many client threads, then checks the ranking
 * in the store itself. Each test opens one kind of store, SQLite or PostgreSQL, and hands it to
 * loadBoard, which serves it, joins the clients and reads the board back from the same store.
 * Without a cluster address the PostgreSQL test is skipped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "postgres_cluster.h"
#include "server/board_store.h"
#include "server_fixture.h"

namespace ot {
namespace {

constexpr int kClients = 12;
constexpr int kRunsPerClient = 3;

// Many clients at once on 127.0.0.1, each player sending its run twice (a retry): every
// player is on the board once, with the score its run replays to.
void loadBoard(server::BoardStore& store) {
  test::RunningServer server(store);
  std::vector<test::RecordedRun> runs = test::recordedRuns();
  const int day = runs[0].day;
  // The threads only count failures here; the test thread checks the total after the joins.
  std::atomic<int> failures{0};
  std::vector<std::thread> clients;
  clients.reserve(kClients);
  for (int c = 0; c < kClients; ++c) {
    // c is copied because the loop goes on changing it. The rest is shared by reference and
    // outlives the threads, which are joined below.
    clients.emplace_back([&, c] {
      httplib::Client client = server.client();
      for (int r = 0; r < kRunsPerClient; ++r) {
        char player[32];
        std::snprintf(player, sizeof player, "load-%02d-%02d", c, r);
        std::string body =
            nlohmann::json{{"player", player}, {"name", player}, {"score", runs[0].score}, {"recording", runs[0].text}}
                .dump();
        // The repeat must be answered with 200 too, yet add no entry: 12 * 3 = 36 players send 72
        // posts for 36 entries.
        for (int retry = 0; retry < 2; ++retry) {
          auto sent = client.Post(("/api/daily/" + std::to_string(day) + "/runs").c_str(), body, "application/json");
          if (!sent || sent->status != 200) ++failures;
        }
      }
    });
  }
  for (std::thread& t : clients) t.join();
  EXPECT_EQ(failures, 0);
  // The limit of 100 is above the 36 expected, so surplus entries show up in the size.
  std::vector<server::BoardEntry> board = store.top(day, 100);
  ASSERT_EQ(board.size(), static_cast<size_t>(kClients * kRunsPerClient)) << "none lost, none counted twice";
  std::set<std::string> names;
  for (size_t i = 0; i < board.size(); ++i) {
    // All scores are equal here, yet the ranks still run 1, 2, 3 without sharing.
    EXPECT_EQ(board[i].rank, static_cast<int64_t>(i + 1));
    EXPECT_EQ(static_cast<float>(board[i].score), runs[0].score);
    names.insert(board[i].name);
  }
  EXPECT_EQ(names.size(), board.size());
}

TEST(ServerLoad, SqliteBoardKeepsEveryRunOnce) {
  test::TempBoardFile file;
  std::string error;
  auto store = server::openBoardStore(file.path, error);
  ASSERT_TRUE(store) << error;
  loadBoard(*store);
}

TEST(ServerLoad, PostgresBoardKeepsEveryRunOnce) {
  test::PostgresCluster cluster;
  if (cluster.address.empty()) GTEST_SKIP() << "no PostgreSQL cluster could start";
  std::string error;
  auto store = server::openBoardStore(cluster.address, error);
  ASSERT_TRUE(store) << error;
  loadBoard(*store);
}

}  // namespace
}  // namespace ot
