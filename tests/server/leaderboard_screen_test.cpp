/*
 * Drives the leaderboard screen by console script and reads its labels back. One test puts a
 * recorded run on a real server, plays and submits a run of its own, checks the order of the rows
 * and then races the other run as a ghost. The other plants unusable runs in the store and checks
 * that picking them starts no race. The helpers wait for the screen's answers, so rows are read
 * only after openBoard() or waitForPage().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "console_game_fixture.h"
#include "daily/run_recording.h"
#include "platform/definitions/save_keys.h"
#include "replay/run_replay.h"

namespace ot {
namespace {

using test::kDailyRun;
using test::settle;

// The day must be one with a recorded run and inside the days RunningServer opens, 20270101 to
// 20270112. The day after it is needed too, as the source of a run that is not of today.
constexpr int kToday = 20270103;
constexpr const char* kPanel = "/MenuCanvas/LeaderboardPanel/";

// The board's screen in a headless game against a real server, whose board of the day
// holds another player's recorded run.
struct LeaderboardScreen : test::ConsoleGame {
  // A RecordedRun starts with score 0, so the check on the score stops the test here when no
  // recording of kToday was found.
  void SetUp() override {
    test::ConsoleGame::SetUp();
    for (const test::RecordedRun& run : test::recordedRuns())
      if (run.day == kToday) ann = run;
    ASSERT_TRUE(ann.score > 0);
  }
  // Goes through the server's API and not straight into the store, so the run counts only if the
  // server accepts it. The day's board must be open.
  void postAnn() {
    httplib::Client client = server.client();
    nlohmann::json body{
        {"player", "player-ann-0001"}, {"name", "Ann"}, {"score", double{ann.score}}, {"recording", ann.text}};
    auto sent = client.Post("/api/daily/" + std::to_string(kToday) + "/runs", body.dump(), "application/json");
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->status, 200) << sent->body;
  }
  // Opens the screen from the game-mode screen and waits for both of its answers.
  void openBoard(GameSession& game) {
    // The status is read after a single frame and before any settle(), while the answer is still
    // outstanding; later it would no longer read LOADING.
    ASSERT_EQ(run(game, "tap MenuScript.LeaderboardButton\nframes 1\nprint LeaderboardScreen.status\n"), 0)
        << err.str();
    EXPECT_EQ(out.str(), "LOADING\n");
    waitForPage(game);
  }
  // A page is two answers: the top, then the player's neighbourhood, asked once the top came.
  void waitForPage(GameSession& game) {
    // Each round lets one answer arrive and then gives the game a frame to take it in. The frame
    // of the first round also lets the game ask for the second answer, so one longer wait could
    // not replace the two rounds.
    for (int answer = 0; answer < 2; ++answer) {
      settle(game);
      ASSERT_EQ(run(game, "frames 1\n"), 0) << err.str();
    }
  }
  // Drops the newline that print adds. Empty output is returned as it is, since size() - 1 would
  // wrap around.
  std::string rowText(GameSession& game, const std::string& row) {
    EXPECT_EQ(run(game, "print " + std::string(kPanel) + row + "/Text.text\n"), 0) << err.str();
    std::string text = out.str();
    return text.empty() ? text : text.substr(0, text.size() - 1);
  }
  // Rows show the score rounded down: 812.7 is expected as "812".
  static std::string whole(double score) { return std::to_string(static_cast<long long>(std::floor(score))); }

  test::RecordedRun ann;
};

// Leads from the results of a finished run to the game-mode screen. It needs a race scene to start
// from, because its first tap is on a button of RaceDirector.
constexpr const char* kToGameModes =
    "tap RaceDirector.MainMenuButton\n"
    "until scene \"new main\" within 8\n"
    "wait 0.3\n"
    "tap MenuScript.SelectCarButton\n"
    "frames 2\n";

TEST_F(LeaderboardScreen, ListsTheBoardMarksThePlayerAndRacesThePickedGhost) {
  postAnn();
  std::unique_ptr<GameSession> game = start(address());
  ASSERT_EQ(run(*game, std::string(kDailyRun) + "print PlayerTracker.score\nsubmit\n"), 0) << err.str();
  // stod stops at the end of the first number, so the line the submit prints after the score does
  // no harm.
  double mine = std::stod(out.str());
  // Who leads depends on how the autopilot's run went, so the expected rows are worked out from
  // both scores. With Ann at 900 and the player at 1520, annLeads is false: the player is row 1,
  // Ann row 2 and the card reads RANK 1.
  bool annLeads = ann.score > mine;
  std::string annRow = "Ann   " + whole(ann.score);
  std::string myRow = "PLAYER   " + whole(mine) + "   YOU";
  std::string first = annLeads ? "1   " + annRow : "1   " + myRow;
  std::string second = annLeads ? "2   " + myRow : "2   " + annRow;

  // The rank the submit gave is forgotten: the card asks the board for it.
  ASSERT_EQ(run(*game, "expect pref " + keys::dailyRank(kToday) + " present\npref delete " + keys::dailyRank(kToday) +
                           "\n" + kToGameModes + "expect /MenuCanvas/GameModeSelection/LeaderboardButton.active\n"),
            0)
      << err.str();
  waitForPage(*game);
  ASSERT_EQ(run(*game, "print /MenuCanvas/GameModeSelection/DailyRank.text\n"), 0) << err.str();
  EXPECT_EQ(out.str(), std::string("RANK ") + (annLeads ? "2" : "1") + "\n") << "the card shows the player's rank";

  openBoard(*game);
  EXPECT_EQ(rowText(*game, "TopRow1"), first);
  EXPECT_EQ(rowText(*game, "TopRow2"), second);
  EXPECT_EQ(rowText(*game, "NearRow1"), first) << "the neighbourhood starts at the top of a short board";
  EXPECT_EQ(rowText(*game, "NearRow2"), second);
  ASSERT_EQ(run(*game, std::string("expect not ") + kPanel + "TopRow3.active\nprint LeaderboardScreen.status\n"), 0)
      << err.str();
  EXPECT_EQ(out.str(), "TAP A RUN TO RACE ITS GHOST\n");

  // Ann's run as the ghost: it drives her recording, and the results name her.
  int annSlot = annLeads ? 1 : 2;
  // Rows are counted from 1, as on the board. The pick asks the server for that run, hence the
  // settle() before the race is awaited.
  ASSERT_EQ(run(*game, "tap LeaderboardScreen.PickRow(" + std::to_string(annSlot) + ")\n"), 0) << err.str();
  settle(*game);
  // The script waits until the ghost has a day before it reads the ghost's fields. The autopilot
  // drives only the opening stretch; after that the gas alone is held until the race ends, with no
  // steering from the script. The five prints come out in the order in which they are read back
  // below.
  ASSERT_EQ(run(*game,
                "frames 1\n"
                "until scene LoadScreen within 2\n"
                "wait 12\n"
                "until Ghost.day > 0 within 5\n"
                "frames 2\n"
                "print Ghost.shown\nprint Ghost.ghostName\nprint Ghost.ghostScore\n"
                "autopilot on\n"
                "wait 6\n"
                "autopilot off\n"
                "press /RaceHud/Gas\n"
                "until RaceDirector.raceEnded within 300\n"
                "wait 1.5\n"
                "print PlayerTracker.score\n"
                "print Ghost.resultLine.text\n"),
            0)
      << err.str();
  std::istringstream lines(out.str());
  std::string shown, name, ghostScore, score, result;
  std::getline(lines, shown);
  std::getline(lines, name);
  std::getline(lines, ghostScore);
  std::getline(lines, score);
  std::getline(lines, result);
  EXPECT_EQ(shown, "true");
  EXPECT_EQ(name, "Ann");
  // Compared as floats without a tolerance, so the printed score must read back as exactly the
  // recorded one.
  EXPECT_EQ(std::stof(ghostScore), ann.score) << "the ghost drives Ann's run";
  EXPECT_NE(result.find("ANN'S GHOST"), std::string::npos) << result;

  // The ghost touches nothing: the run raced against it replays to the score it showed.
  std::string why;
  std::optional<daily::RunRecording> raced = daily::decodeRecording(game->store().getString(keys::kLastDailyRun), why);
  ASSERT_TRUE(raced) << why;
  replay::ReplayOutcome replayed = replay::replayRun(*raced);
  ASSERT_TRUE(replayed.ok) << replayed.error;
  // Three scores have to agree: the one on screen, the one stored in the recording and the one the
  // replay arrives at.
  EXPECT_EQ(replayed.score, std::stof(score));
  EXPECT_EQ(replayed.score, raced->score);

  // MY GHOST gives the player's own best back.
  ASSERT_EQ(run(*game, std::string(kToGameModes) +
                           "tap MenuScript.LeaderboardButton\n"
                           "tap LeaderboardScreen.MyGhostButton\n"
                           "expect pref " +
                           keys::dailyBoardGhost(kToday) + " absent\nprint " + kPanel + "GhostChoice.text\n"),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "GHOST: MY OWN BEST\n");
  ASSERT_EQ(run(*game,
                "key escape\nframes 2\nexpect not MenuScript.leaderboardPanel.active\n"
                "expect MenuScript.gameModeSelection.active\n"),
            0)
      << err.str() << "Esc goes back to the game-mode screen";
}

TEST_F(LeaderboardScreen, AGhostThatIsNotTodaysRunIsRefusedAndNoRaceStarts) {
  // This is a sound recording of 20270104. It decodes, so only its day can be the reason for
  // refusing it, while the garbage case fails before any day is known.
  std::string otherDay;
  for (const test::RecordedRun& run : test::recordedRuns())
    if (run.day == kToday + 1) otherDay = run.text;
  struct Case {
    const char* name;
    std::string recording;
    const char* line;
  };
  const Case cases[] = {
      {"another day's run", otherDay, "THAT RUN IS NOT OF TODAY'S ROAD"},
      {"garbage", "not a recording at all", "THAT RUN DOES NOT READ"},
  };
  for (const Case& c : cases) {
    // Straight into the store: the server would never take such a run, but its answer is
    // outside input all the same.
    test::TempBoardFile boardFile;
    // The store is declared before the server that uses it, and the game after both. They go in
    // reverse order, so the server has stopped before its store closes and the file is removed.
    std::unique_ptr<server::BoardStore> board = server::openBoardStore(boardFile.path, error);
    ASSERT_TRUE(board) << error;
    // No replay checks this score, so 99999 can stand on the board beside a recording that never
    // earned it.
    board->keepRun(kToday, "player-odd-0001", "Odd", 99999, c.recording);
    test::RunningServer odd{*board};
    std::unique_ptr<GameSession> game = start("http://127.0.0.1:" + std::to_string(odd.port));
    // The game has run no race here, so the path starts in the menu and kToGameModes would not
    // fit.
    ASSERT_EQ(run(*game, "wait 0.3\ntap MenuScript.ClaimCashButton\ntap MenuScript.SelectCarButton\nframes 2\n"), 0)
        << err.str();
    openBoard(*game);
    EXPECT_EQ(rowText(*game, "TopRow1"), "1   Odd   99999") << c.name;
    ASSERT_EQ(run(*game, "tap LeaderboardScreen.PickRow(1)\n"), 0) << err.str();
    settle(*game);
    // A refused pick must leave three things as they were: the scene is still the menu, the status
    // line gives the reason, and no ghost is stored for the day.
    ASSERT_EQ(run(*game, "frames 3\nprint LeaderboardScreen.status\nexpect scene \"new main\"\n"), 0) << err.str();
    EXPECT_EQ(out.str(), std::string(c.line) + "\n") << c.name;
    EXPECT_FALSE(game->store().hasKey(keys::dailyBoardGhost(kToday))) << c.name;
  }
}

}  // namespace
}  // namespace ot
