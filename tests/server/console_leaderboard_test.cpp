/*
 * Plays daily runs in the game through console scripts and checks how their scores reach a
 * leaderboard server, or why they don't. A test calls start() with the server's address, an empty
 * one meaning no server, and run() with a script. run() answers 0 when the script went through,
 * and out and err then hold what that one script printed. Where a request is sent by a tap or by
 * the menu, settle() comes next, and a few frames after it let the game show the answer.
 */
#include <gtest/gtest.h>

#include "console_game_fixture.h"
#include "daily/run_recording.h"
#include "platform/definitions/save_keys.h"

namespace ot {
namespace {

// A daily run on the autopilot is submitted from the console (it ends in a real crash, which
// its inputs drive again) and shows on the board with the score the game showed.
struct ConsoleLeaderboard : test::ConsoleGame {};

using test::kDailyRun;
using test::settle;

TEST_F(ConsoleLeaderboard, ADailyRunSubmittedShowsOnTheBoardWithTheGamesScore) {
  std::unique_ptr<GameSession> game = start(address());
  ASSERT_EQ(run(*game, std::string(kDailyRun) + "print PlayerTracker.score\n"), 0) << err.str();
  double shown = std::stod(out.str());
  ASSERT_GT(shown, 0);
  // The board prints whole points, so the fraction is cut off, not rounded: a shown 1234.9 is
  // looked for as "1234".
  std::string whole = std::to_string(static_cast<long>(shown));

  // The name is set before the submit because the row is expected to carry it; the tests that
  // leave it unset find PLAYER there.
  ASSERT_EQ(run(*game, "pref set PLAYERNAME string \"Ann\"\nsubmit\nleaderboard\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "submitted: rank 1, score " + whole + "\n1 Ann " + whole + "\n");
}

TEST_F(ConsoleLeaderboard, TheResultsSubmitButtonSendsTheDailyRunAndShowsItsRank) {
  std::unique_ptr<GameSession> game = start(address());
  ASSERT_EQ(run(*game, std::string(kDailyRun) + "expect /GameOverCanvas/SubmitButton.active\n"
                                                "tap DailySubmit.SubmitButton\n"),
            0)
      << err.str();
  settle(*game);
  ASSERT_EQ(run(*game, "frames 2\nprint DailySubmit.answer\nprint DailySubmit.answerLabel.text\nleaderboard\n"), 0)
      << err.str();
  // Keeps what was printed before the first board row. In "RANK 1\nRANK 1\n1 PLAYER ..." the match
  // is at 13, so 14 characters stay. With no row, npos + 1 wraps to 0, the text is empty and the
  // check fails.
  EXPECT_EQ(out.str().substr(0, out.str().find("\n1 ") + 1), "RANK 1\nRANK 1\n") << out.str();
  EXPECT_NE(out.str().find("\n1 PLAYER "), std::string::npos) << out.str();
  EXPECT_FALSE(game->store().hasKey(keys::kDailyRunDue));
}

TEST_F(ConsoleLeaderboard, ASubmitOutOfTheServersReachSaysOffLineAndKeepsTheRunDue) {
  int closedPort = 0;
  {
    // The server takes a free port and gives it up at the end of the block, so nothing listens
    // there when the game calls.
    test::RunningServer gone{*store};
    closedPort = gone.port;
  }
  std::unique_ptr<GameSession> game = start("http://127.0.0.1:" + std::to_string(closedPort));
  ASSERT_EQ(run(*game, std::string(kDailyRun) + "tap DailySubmit.SubmitButton\n"), 0) << err.str();
  settle(*game);
  ASSERT_EQ(run(*game, "frames 2\nprint DailySubmit.answerLabel.text\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "OFF-LINE: WILL SEND LATER\n");
  EXPECT_EQ(game->store().getInt(keys::kDailyRunDue), 1);
}

TEST_F(ConsoleLeaderboard, ARunLeftDueIsSentWhenTheMenuOpensWithAServer) {
  std::unique_ptr<GameSession> game = start(address());
  ASSERT_EQ(run(*game, std::string(kDailyRun) + "pref set DAILYRUNDUE int 1\n"
                                                "tap RaceDirector.MainMenuButton\n"
                                                "until scene \"new main\" within 8\n"
                                                "frames 2\n"),
            0)
      << err.str();
  settle(*game);
  // The flag must be gone and the run on the board: either alone could hold without the run having
  // been sent.
  ASSERT_EQ(run(*game, "frames 2\nexpect pref DAILYRUNDUE absent\nleaderboard\n"), 0) << err.str();
  // rfind from position 0 can match only there, so this asks whether the output starts with the
  // row.
  EXPECT_EQ(out.str().rfind("1 PLAYER ", 0), 0u) << out.str();
}

TEST_F(ConsoleLeaderboard, WithoutAServerTheResultsOfferNoSubmit) {
  std::unique_ptr<GameSession> game = start("");
  ASSERT_EQ(run(*game, std::string(kDailyRun) + "print tree\n"), 0) << err.str();
  // RestartButton shows that the results are up; without it, a missing SubmitButton would prove
  // nothing.
  EXPECT_NE(out.str().find("RestartButton"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("SubmitButton"), std::string::npos) << out.str();
}

TEST_F(ConsoleLeaderboard, ATamperedClaimIsRefusedWithTheServersReason) {
  std::unique_ptr<GameSession> game = start(address());
  ASSERT_EQ(run(*game, kDailyRun), 0) << err.str();
  std::string why;
  std::optional<daily::RunRecording> kept = daily::decodeRecording(game->store().getString(keys::kLastDailyRun), why);
  ASSERT_TRUE(kept) << why;
  // The changed run is encoded anew, so it still decodes and the server gets as far as comparing
  // scores.
  kept->score += 500;
  game->store().setString(keys::kLastDailyRun, daily::encodeRecording(*kept));

  EXPECT_EQ(run(*game, "submit\n"), 1);
  EXPECT_NE(err.str().find("is not the replayed score"), std::string::npos) << err.str();
  EXPECT_EQ(run(*game, "leaderboard\n"), 0) << err.str();
  // An empty board is no error: the command succeeds and prints nothing.
  EXPECT_EQ(out.str(), "") << "nothing counted";
}

TEST_F(ConsoleLeaderboard, WithoutAServerOrOutOfItsReachTheCommandsSaySo) {
  int closedPort = 0;
  {
    test::RunningServer gone{*store};
    closedPort = gone.port;
  }
  struct Case {
    std::string address;
    const char* error;
  };
  const Case cases[] = {
      {"", "no leaderboard server: start the game with --leaderboard URL"},
      {"http://127.0.0.1:" + std::to_string(closedPort), "the leaderboard cannot be reached"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<GameSession> game = start(c.address);
    EXPECT_EQ(run(*game, "leaderboard\n"), 1) << c.address;
    EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
  }
  std::unique_ptr<GameSession> offline = start("");
  EXPECT_EQ(run(*offline, "submit\n"), 1);
  EXPECT_NE(err.str().find(cases[0].error), std::string::npos) << err.str();
}

}  // namespace
}  // namespace ot
