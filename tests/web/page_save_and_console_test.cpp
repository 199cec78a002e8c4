#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/game_session.h"
#include "app/page_console.h"
#include "platform/engine/http_client.h"
#include "platform/web/save_sync_watch.h"
#include "save/cross_scene_state.h"

namespace ot {
namespace {

struct SaveSyncWatchTest : ::testing::Test {
  // The process id keeps two suites on one machine (two CI jobs, two clones) apart.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("overtake-sync-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string db = (dir / "save.db").string();
  std::string wal = db + "-wal";

  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void write(const std::string& path, const std::string& bytes) {
    // A later time stamp even on a coarse clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Appending makes the file grow as well, and the temporary stream closes at the end of the
    // statement, so the bytes are in the file on return.
    std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
  }
};

// The browser's file system keeps whole seconds, and a WAL that starts over keeps its size:
// a change within the same second and size is a change all the same.
TEST_F(SaveSyncWatchTest, AFileRewrittenToTheSameSizeAndTimeIsAChange) {
  write(wal, "frame A");
  SaveSyncWatch watch({db, wal});
  const auto written = std::filesystem::last_write_time(wal);
  std::ofstream(wal, std::ios::binary | std::ios::trunc) << "frame B";
  std::filesystem::last_write_time(wal, written);
  EXPECT_TRUE(watch.due());
}

TEST_F(SaveSyncWatchTest, OnlyAChangeMakesACopyDueAndOnlyOneRunsAtATime) {
  write(db, "start");
  SaveSyncWatch watch({db, wal});
  EXPECT_FALSE(watch.due());
  write(wal, "frame 1");
  ASSERT_TRUE(watch.due());
  watch.started();
  EXPECT_FALSE(watch.due());
  write(wal, "frame 2");  // lands while the copy runs
  EXPECT_FALSE(watch.due());
  // Success covers only what was there at started(); "frame 2" came later, so another copy is due.
  watch.finished(true);
  EXPECT_TRUE(watch.due());
  watch.started();
  watch.finished(true);
  EXPECT_FALSE(watch.due());
  // A watched file that disappears counts as a change too.
  std::filesystem::remove(wal);
  EXPECT_TRUE(watch.due());
}

TEST_F(SaveSyncWatchTest, AFailedCopyLeavesTheChangeDue) {
  SaveSyncWatch watch({db});
  write(db, "frame 1");
  watch.started();
  watch.finished(false);
  EXPECT_TRUE(watch.due());
}

struct PageConsoleTest : ::testing::Test {
  // This state is shared beyond the fixture, so it is reset on both sides of a test. The session
  // already exists by now, since member initializers run before SetUp.
  void SetUp() override { crossScene().reset(); }
  void TearDown() override { crossScene().reset(); }
  std::unique_ptr<GameSession> session = [] {
    Options options;
    options.headless = true;
    return std::move(GameSession::create(options).session);
  }();
  PageConsole console{*session};
};

// One line at a time against the running game; state (a held button, the frame count) carries
// over from line to line, and a failed line leaves the console usable.
TEST_F(PageConsoleTest, EachLineAnswersWithItsOutputOrItsError) {
  struct Case {
    const char* line;
    bool ok;
    const char* text;
  };
  for (Case c : {
           Case{"pref set Currency int 1234", true, ""},
           Case{"print pref Currency", true, "1234"},
           Case{"frames 2", true, ""},
           Case{"expect pref Currency == 99", false, "line 1: expect: "},
           Case{"nonsense", false, "line 1: nonsense: "},
           Case{"print pref Currency", true, "1234"},
       }) {
    PageConsole::Outcome outcome = console.run(c.line);
    EXPECT_EQ(outcome.ok, c.ok) << c.line << ": " << outcome.text;
    EXPECT_EQ(outcome.text.rfind(c.text, 0), 0u) << c.line << ": " << outcome.text;
    EXPECT_EQ(outcome.text.find('\n'), std::string::npos) << c.line;
  }
}

// A board that answers when the test says, through the engine's main-thread queue, as the
// page's fetch does.
class AnsweringLater : public HttpClient {
 public:
  explicit AnsweringLater(MainThreadQueue& queue) : queue_(queue) {}
  void send(const std::string& path, const std::string&, Done done) override {
    paths.push_back(path);
    done_ = std::move(done);
  }
  bool settle(std::chrono::milliseconds) override { return !done_; }
  void answer(HttpAnswer answer) {
    queue_.post([done = std::move(done_), answer = std::move(answer)]() mutable { done(std::move(answer)); });
    done_ = nullptr;
  }
  std::vector<std::string> paths;

 private:
  MainThreadQueue& queue_;
  Done done_;
};

// A line that asks the board is pending while the frames go on, and then answers as the
// desktop's console does, its reason worded as a failed line's.
TEST_F(PageConsoleTest, ALeaderboardLineWaitsForItsAnswerWithoutBlocking) {
  auto owned = std::make_unique<AnsweringLater>(session->engine().mainThread());
  AnsweringLater& board = *owned;
  session->setLeaderboard(std::move(owned));

  EXPECT_TRUE(console.run("leaderboard").pending);
  ASSERT_EQ(board.paths.size(), 1u);
  EXPECT_EQ(board.paths[0].find("/api/daily/"), 0u);
  EXPECT_FALSE(console.poll());
  board.answer({200, R"({"day":1,"entries":[{"rank":1,"name":"Ann","score":1393.9}]})", ""});
  EXPECT_FALSE(console.poll()) << "the answer lands with the next frame";
  session->engine().frame(1.0 / 60);
  std::optional<PageConsole::Outcome> outcome = console.poll();
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->ok);
  EXPECT_EQ(outcome->text, "1 Ann 1393");

  EXPECT_TRUE(console.run(" leaderboard ").pending);
  board.answer({0, "", "the leaderboard cannot be reached"});
  session->engine().frame(1.0 / 60);
  outcome = console.poll();
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->ok);
  EXPECT_EQ(outcome->text, "line 1: leaderboard: the leaderboard cannot be reached");

  PageConsole::Outcome none = console.run("submit");
  EXPECT_FALSE(none.ok || none.pending);
  EXPECT_EQ(none.text.rfind("line 1: submit: no daily run to submit", 0), 0u) << none.text;
}

}  // namespace
}  // namespace ot
