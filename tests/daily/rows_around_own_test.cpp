#include <gtest/gtest.h>

#include <vector>

#include "daily/leaderboard_screen.h"

namespace ot {
namespace {

// A neighbourhood of ranks 1..size with the player at `own` (0: not there).
std::vector<LeaderboardRow> neighbourhood(int size, int own) {
  std::vector<LeaderboardRow> rows;
  for (int rank = 1; rank <= size; ++rank)
    rows.push_back({rank, "P" + std::to_string(rank), 100.0 - rank, rank == own});
  return rows;
}

TEST(RowsAroundOwn, ThePlayersRowStaysInTheMiddleWhereTheListAllows) {
  struct Case {
    int size, own;
    int firstShown, lastShown;
  };
  const Case cases[] = {
      {3, 2, 1, 3},                      // fewer rows than fit: all of them
      {11, 6, 4, 8},                     // the middle of the server's eleven
      {11, 1, 1, 5},                     // the leader: the list starts at the top
      {11, 2, 1, 5},   {11, 11, 7, 11},  // the last: the list ends at the bottom
      {11, 10, 7, 11}, {11, 0, 1, 5},    // no row of the player's: the first ones
  };
  for (const Case& c : cases) {
    std::vector<LeaderboardRow> shown = rowsAroundOwn(neighbourhood(c.size, c.own), 5);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().rank, c.firstShown) << c.size << " rows, own " << c.own;
    EXPECT_EQ(shown.back().rank, c.lastShown) << c.size << " rows, own " << c.own;
  }
}

}  // namespace
}  // namespace ot
