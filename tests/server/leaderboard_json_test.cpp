/*
 * Feeds hand-made HTTP answers to the two reply readers, with no server or network involved. A
 * submit reply must come out as a rank or as an error text, and a board reply as rows or as an
 * error text.
 */
#include <gtest/gtest.h>

#include "app/leaderboard_json.h"

namespace ot {
namespace {

// The server's answers are outside input: whatever comes back reads as a rank, a board or a
// reason, never as a number that does not convert.
TEST(LeaderboardJson, AnswersReadAsARankOrAReason) {
  // A rank of 0 stands for no rank, and an empty error for success.
  struct Case {
    const char* name;
    HttpAnswer answer;
    int rank;
    const char* error;
  };
  // 4294967296 is 2^32, which would become 0 if cut to 32 bits. When the body gives neither a
  // usable rank nor a reason in words, the error names the HTTP status instead.
  const Case cases[] = {
      {"a rank", {200, R"({"rank":3,"score":12.5,"best":20})", ""}, 3, ""},
      {"the server's reason", {422, R"({"error":"the recording is damaged"})", ""}, 0, "the recording is damaged"},
      {"not reached", {0, "", "the leaderboard cannot be reached"}, 0, "the leaderboard cannot be reached"},
      {"a page, not JSON", {200, "<!doctype html>", ""}, 0, "the leaderboard answered 200"},
      {"a huge rank", {200, R"({"rank":1e300,"score":1})", ""}, 0, "the leaderboard answered 200"},
      {"a rank past int", {200, R"({"rank":4294967296,"score":1})", ""}, 0, "the leaderboard answered 200"},
      {"a fractional rank", {200, R"({"rank":1.5,"score":1})", ""}, 0, "the leaderboard answered 200"},
      {"a rank as text", {200, R"({"rank":"1","score":1})", ""}, 0, "the leaderboard answered 200"},
      {"an error that is not text", {503, R"({"error":5})", ""}, 0, "the leaderboard answered 503"},
  };
  for (const Case& c : cases) {
    SubmitReply reply = readSubmitReply(c.answer);
    EXPECT_EQ(reply.rank, c.rank) << c.name;
    EXPECT_EQ(reply.error, c.error) << c.name;
  }
  // The first entry is sound and the second is not, yet no row is kept: one bad entry refuses the
  // whole board.
  BoardReply board = readBoardReply({200, R"({"entries":[{"rank":1,"name":"Ann","score":9},{"rank":-7e99}]})", ""});
  EXPECT_TRUE(board.rows.empty());
  EXPECT_EQ(board.error, "the leaderboard's answer is not a board");
}

}  // namespace
}  // namespace ot
