/*
 * Sends HTTP requests to a real leaderboard server on a local port and checks status codes,
 * reasons, headers and what ends up on the board. The Api fixture gives each test an empty board
 * file, a running server, a client and the recorded runs. Most bodies are put together as plain
 * text, so that a test can send JSON that is wrong in one chosen place. A client result is false
 * when no answer came at all, which is why it is asserted before its status is read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "daily/base64.h"
#include "server/board_store.h"
#include "server_fixture.h"

namespace ot {
namespace {

using nlohmann::json;

// Nine significant digits are enough to read any float back unchanged, so the claimed score equals
// the recorded one bit for bit; 0.1f is written as 0.100000001.
std::string exact(float score) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(score));
  return text;
}

// The score goes in as raw JSON text and nothing is escaped. The text 12.5 gives a number, while
// "1" with its quotes gives a string, which one of the refusal cases needs.
std::string body(const test::RecordedRun& run, const std::string& player, const std::string& score,
                 const std::string& name = "Ann") {
  return R"({"player":")" + player + R"(","name":")" + name + R"(","score":)" + score + R"(,"recording":")" + run.text +
         R"("})";
}

std::string dayPath(int day) { return "/api/daily/" + std::to_string(day); }

// The order of the members matters: the store needs the file's path and the error string, the
// server needs the store, and the client needs the server's port. They are destroyed in reverse,
// so the server stops while its store is still there.
struct Api : testing::Test {
  test::TempBoardFile file;
  std::string error;
  std::unique_ptr<server::BoardStore> store = server::openBoardStore(file.path, error);
  test::RunningServer server{*store};
  httplib::Client client = server.client();
  std::vector<test::RecordedRun> runs = test::recordedRuns();

  httplib::Result post(int day, const std::string& text) {
    return client.Post((dayPath(day) + "/runs").c_str(), text, "application/json");
  }
};

TEST_F(Api, AnHonestRunCountsWithItsReplayedScoreAndShowsOnTheBoard) {
  // recordedRuns() leaves out files that do not decode, so the count catches a lost recording
  // before the runs are picked by index.
  ASSERT_EQ(runs.size(), 12u);
  const test::RecordedRun& run = runs[2];
  auto sent = post(run.day, body(run, "player-0001", exact(run.score)));
  ASSERT_TRUE(sent);
  ASSERT_EQ(sent->status, 200) << sent->body;
  json reply = json::parse(sent->body);
  EXPECT_EQ(reply["rank"], 1);
  // JSON carries the score as a double; cut back to float, it must match exactly.
  EXPECT_EQ(static_cast<float>(reply["score"].get<double>()), run.score);
  // The same run under another player makes a tie. Ann sent hers first and stays ahead, so Bob has
  // rank 2.
  post(run.day, body(run, "player-0002", exact(run.score), "Bob"));

  auto top = client.Get((dayPath(run.day) + "/top?n=5").c_str());
  ASSERT_TRUE(top);
  json board = json::parse(top->body)["entries"];
  ASSERT_EQ(board.size(), 2u);
  EXPECT_EQ(board[0]["name"], "Ann");
  EXPECT_EQ(board[1]["rank"], 2);
  auto around = client.Get((dayPath(run.day) + "/around/player-0002").c_str());
  ASSERT_TRUE(around);
  EXPECT_EQ(json::parse(around->body)["entries"].size(), 2u);
  EXPECT_EQ(json::parse(around->body)["rank"], 2) << "the asking player's place";
  auto ghost = client.Get((dayPath(run.day) + "/ghost/1").c_str());
  ASSERT_TRUE(ghost);
  EXPECT_EQ(json::parse(ghost->body)["recording"], run.text) << "the leader's run, to race as a ghost";
}

TEST_F(Api, TamperedOrWrongRunsAreRefusedWithAReason) {
  const test::RecordedRun& run = runs[4];
  std::string bytes = *daily::fromBase64(run.text);
  // Flipping one bit with XOR changes the byte whatever its value was. The bytes are then encoded
  // again, so the base64 is well formed and the damage lies in the recording itself.
  bytes[bytes.size() / 2] ^= 0x20;
  test::RecordedRun flipped{run.day, daily::toBase64(bytes), run.score};
  struct Case {
    const char* name;
    int day;
    std::string body;
    int status;
    const char* error;
  };
  // A body of the wrong form is answered 400; one that reads well but whose run cannot count is
  // answered 422. The day of runs[5] is open, so that case fails on the recording's own day, while
  // 20261201 lies before the open days. The long name has 17 letters.
  const Case cases[] = {
      {"a higher claim", run.day, body(run, "player-0003", exact(run.score + 100)), 422, "is not the replayed score"},
      {"a flipped byte", run.day, body(flipped, "player-0003", exact(run.score)), 422, "the recording is damaged"},
      {"another day's board", runs[5].day, body(run, "player-0003", exact(run.score)), 422,
       "the recording is of another day"},
      {"a closed board", 20261201, body(run, "player-0003", exact(run.score)), 422, "is not open"},
      {"not JSON", run.day, "{\"player\":", 400, "not a JSON object"},
      {"an unknown field", run.day, R"({"player":"player-0003","admin":true})", 400, "unknown field"},
      {"a name with markup", run.day, body(run, "player-0003", exact(run.score), "<b>x</b>"), 400, "name must be"},
      {"a name too long", run.day, body(run, "player-0003", exact(run.score), "Abcdefghijklmnopq"), 400,
       "name must be"},
      {"a short id", run.day, body(run, "p1", exact(run.score)), 400, "player must be"},
      {"a score as text", run.day, body(run, "player-0003", "\"1\""), 400, "score must be a number"},
  };
  for (const Case& c : cases) {
    auto sent = post(c.day, c.body);
    ASSERT_TRUE(sent) << c.name;
    EXPECT_EQ(sent->status, c.status) << c.name << ": " << sent->body;
    EXPECT_NE(sent->body.find(c.error), std::string::npos) << c.name << ": " << sent->body;
  }
  auto top = client.Get((dayPath(run.day) + "/top").c_str());
  EXPECT_EQ(json::parse(top->body)["entries"].size(), 0u) << "nothing refused reached the board";
}

TEST_F(Api, BadAddressesAndHugeBodiesAreAnsweredNotServed) {
  struct Case {
    const char* path;
    int status;
  };
  // The second n is above 2^64, so it fits no 64-bit integer and must be refused, not wrapped.
  // Unknown players, empty ranks and a day that is not eight digits are 404. Even a path outside
  // the API gets a JSON body.
  for (Case c :
       {Case{"/api/daily/20270101/top?n=0", 400}, Case{"/api/daily/20270101/top?n=99999999999999999999", 400},
        Case{"/api/daily/20270101/around/nobody-at-all", 404}, Case{"/api/daily/20270101/ghost/1", 404},
        Case{"/api/daily/20270101/ghost/0", 404}, Case{"/api/daily/2027/top", 404}, Case{"/etc/passwd", 404}}) {
    auto got = client.Get(c.path);
    ASSERT_TRUE(got) << c.path;
    EXPECT_EQ(got->status, c.status) << c.path;
    EXPECT_TRUE(json::accept(got->body)) << c.path;
  }
  // These 409600 bytes are not valid JSON either, so a 413 in place of a 400 shows that the size
  // is judged before the content.
  auto huge = post(20270101, std::string(size_t{400} * 1024, '{'));
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->status, 413);
}

// The page may be served from another origin than the board's: the browser then reads an
// answer only with the CORS headers, refusals included, and asks before posting JSON.
TEST_F(Api, APageOfAnotherOriginMayReadThePostsAnswersAndTheirReasons) {
  const httplib::Headers fromPage{{"Origin", "https://game.example"}};
  // This is the question a browser asks on its own before it posts JSON to another origin.
  auto preflight = client.Options("/api/daily/20270101/runs", {{"Origin", "https://game.example"},
                                                               {"Access-Control-Request-Method", "POST"},
                                                               {"Access-Control-Request-Headers", "content-type"}});
  ASSERT_TRUE(preflight);
  EXPECT_EQ(preflight->status, 204);
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), "*");
  EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Methods").find("POST"), std::string::npos);
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Headers"), "Content-Type");

  struct Case {
    const char* name;
    httplib::Result got;
    int status;
  };
  // The requests are sent while the array is being filled. They cover a success and two kinds of
  // refusal, since a page can read the reason only if the refusal carries the header as well.
  Case cases[] = {
      {"a board", client.Get("/api/daily/20270101/top", fromPage), 200},
      {"a refused run", client.Post("/api/daily/20270101/runs", fromPage, "{}", "application/json"), 400},
      {"no such player", client.Get("/api/daily/20270101/around/nobody-at-all", fromPage), 404},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.got) << c.name;
    EXPECT_EQ(c.got->status, c.status) << c.name;
    EXPECT_EQ(c.got->get_header_value("Access-Control-Allow-Origin"), "*") << c.name;
    // Browsers do not accept the wildcard origin together with credentials, and the API asks for
    // none.
    EXPECT_FALSE(c.got->has_header("Access-Control-Allow-Credentials")) << c.name;
  }
  auto outside = client.Get("/etc/passwd", fromPage);
  ASSERT_TRUE(outside);
  EXPECT_FALSE(outside->has_header("Access-Control-Allow-Origin")) << "only the API is open to other origins";
}

// Uses a server of its own, because the limits of the Api fixture are set too high to be reached.
TEST(ApiLimits, AnAddressSendingTooManyRunsIsToldToWait) {
  test::TempBoardFile file;
  std::string error;
  auto store = server::openBoardStore(file.path, error);
  server::ServerConfig config = test::RunningServer::relaxed();
  config.runsPerMinute = 4;
  test::RunningServer server(*store, config);
  httplib::Client client = server.client();
  int refused = 0;
  for (int i = 0; i < 6; ++i) {
    // An empty object is no valid run, yet it uses up the budget: posts are counted whether or not
    // they are accepted.
    auto sent = client.Post("/api/daily/20270101/runs", "{}", "application/json");
    ASSERT_TRUE(sent);
    if (sent->status != 429) continue;
    ++refused;
    EXPECT_EQ(sent->get_header_value("Access-Control-Allow-Origin"), "*") << "a page elsewhere reads why";
  }
  // Four runs a minute is one every 15 seconds. Of six quick posts two pass and four are refused;
  // asking for three leaves room for one more to pass on a slow machine.
  EXPECT_GE(refused, 3) << "a burst of two, then one run every fifteen seconds";
  auto read = client.Get("/api/daily/20270101/top");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->status, 200) << "reads have a budget of their own";
}

}  // namespace
}  // namespace ot
