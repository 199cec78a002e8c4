/*
 * Runs the game as a separate headless process, feeds it a console script and checks the exit
 * status, stdout and stderr. A script that fails exits with 1, while bad options, an unreadable
 * script or a save file already in use exit with 2. Two tables cover the messages for bad lines;
 * the remaining tests cover output limits, stopping at the first failure, prefs and the lock on
 * the save file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "support/run_overtake.h"

namespace ot {
namespace {

using test::runOvertake;

TEST(ConsoleErrors, EachBadLineNamesItsLineCommandAndReason) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (Case c : {
           Case{"frames 1\nfly away\n", "line 2: fly: unknown command"},
           Case{"frames x\n", "line 1: frames: bad number"},
           Case{"wait -1\n", "line 1: wait: bad number"},
           Case{"# comment\n\nexpect Nobody.field\n", "line 3: expect: unknown class or no live component: Nobody"},
           Case{"frames 3\nexpect StartDelay.nothing == 1\n", "line 2: expect: unknown class or no live component"},
           Case{"expect StartDelay.missing == 1\n", "line 1: expect: unknown member StartDelay.missing"},
           Case{"tap MenuScript.Nowhere\n", "line 1: tap: no button is bound to MenuScript.Nowhere"},
           Case{"expect pref Currency == 5\n", "line 1: expect: not true: pref Currency == 5"},
           Case{"until scene \"nowhere\" within 0.5\n", "line 1: until: not true within 0.5 s"},
           Case{"until Nobody.field within 0.5\n",
                "line 1: until: not true within 0.5 s (unknown class or no live component: Nobody)"},
           Case{"until Nobody within 5\n", "line 1: until: address needs Class.member: Nobody"},
           Case{"pref set K int 3000000000\n", "line 1: pref: bad number"},
           Case{"autopilot on\n", "line 1: autopilot: no player car"},
           Case{"ads close\n", "line 1: ads: no ad is on screen"},
           Case{"ads fill on billboard\n", "line 1: ads: unknown ad format billboard"},
           Case{"ads latency -1\n", "line 1: ads: bad number"},
           Case{"ads native-fail on logo\n", "line 1: ads: unknown native ad part logo"},
           Case{"consent dismiss\n", "line 1: consent: no consent form is on screen"},
           Case{"consent maybe\n", "line 1: consent: unknown consent status maybe"},
           Case{"pad button x\n", "line 1: pad: unknown pad button x (one of a, b, start, dpup"},
           Case{"pad button leftx\n", "line 1: pad: unknown pad button leftx"},
           Case{"pad axis a 1\n", "line 1: pad: unknown pad axis a (one of leftx, lefty, lefttrigger, righttrigger)"},
           Case{"pad axis leftx 1.5\n", "line 1: pad: pad axis value 1.5 is outside -1..1"},
           Case{"pad axis lefttrigger -2\n", "line 1: pad: pad axis value -2 is outside -1..1"},
           Case{"pad axis leftx\n", "line 1: pad: pad axis needs a name and a value"},
           Case{"pad wiggle a\n", "line 1: pad: pad takes button NAME or axis NAME VALUE"},
           Case{"key tab\n", "line 1: key: unknown key"},
           Case{"screen 0 720\n", "line 1: screen: screen needs a width and height of 1 to 8192 pixels"},
           Case{"screen 1280 9000\n", "line 1: screen: screen needs a width and height"},
           Case{"screen 1280.5 720\n", "line 1: screen: screen needs a width and height"},
           Case{"screen 1280 720 10 0\n", "line 1: screen: screen takes the four insets together"},
           Case{"screen 1280 720 10 0 -1 0\n", "line 1: screen: screen insets are pixels, 0 or more"},
           Case{"screen 1280 720 700 0 600 0\n", "line 1: screen: screen insets must leave some of the screen"},
           Case{"screen 1280 720 0 0 0 nan\n", "line 1: screen: screen insets are pixels"},
       }) {
    // A fresh process for each case keeps one script's state from reaching the next.
    auto r = runOvertake({"--headless"}, c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\nstderr: " << r.err;
  }
}

// Numbers that would overflow a cast, extra words, empty quoted words and handler
// arguments of the wrong kind are refused before anything runs.
TEST(ConsoleErrors, ArgumentsOutOfRangeOrOfTheWrongKindAreRefused) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (Case c : {
           Case{"\"\"\n", "line 1: : empty command"},
           Case{"tap \"\"\n", "line 1: tap: tap needs a handler or a path"},
           Case{"wait 1e300\n", "line 1: wait: bad number: seconds go from 0 to"},
           Case{"wait nan\n", "line 1: wait: bad number"},
           Case{"wait inf\n", "line 1: wait: bad number"},
           Case{"until scene \"x\" within 1e300\n", "line 1: until: bad number: seconds go from 0 to"},
           Case{"frames 4294967297\n",
                "line 1: frames: bad number: a frame count is a whole number from 0 to 10000000"},
           Case{"frames -1\n", "line 1: frames: bad number"},
           Case{"frames 10000001\n", "line 1: frames: bad number"},
           Case{"swipe 0 0 1e300 0\n", "line 1: swipe: bad number: a value goes from"},
           Case{"pinch 10 20 1e300\n", "line 1: pinch: bad number: seconds go from 0 to"},
           Case{"tilt 1e300\n", "line 1: tilt: bad number"},
           Case{"clock +1e300h\n", "line 1: clock: bad duration"},
           Case{"pref set K float 1e300\n", "line 1: pref: bad number"},
           Case{"wait 0.5\nexpect SaveWarning.message.position == 1e300 0 0\n", "line 2: expect: not true"},
           Case{"quit please\n", "line 1: quit: too many arguments (takes none)"},
           Case{"frames 1 2 3\n", "line 1: frames: too many arguments (at most 1)"},
           Case{"frames\n", "line 1: frames: needs 1 argument"},
           Case{"crash now\n", "line 1: crash: too many arguments (takes none)"},
           Case{"pref set \"\" int 1\n", "line 1: pref: the key must not be empty"},
           Case{"wait 0.5\ncall MenuScript.SelectLevel(\"x\")\n",
                "line 2: call: MenuScript.SelectLevel needs a whole number in the 32-bit range, not \"x\""},
           Case{"wait 0.5\ncall MenuScript.SelectLevel(99999999999999999999)\n",
                "line 2: call: MenuScript.SelectLevel needs a whole number in the 32-bit range"},
           Case{"wait 0.5\ncall MenuScript.SelectLevel()\n",
                "line 2: call: MenuScript.SelectLevel takes 1 argument, not 0"},
           Case{"wait 0.5\ncall MenuScript.NextCarButton(3)\n",
                "line 2: call: MenuScript.NextCarButton takes 0 arguments, not 1"},
       }) {
    auto r = runOvertake({"--headless"}, c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\nstderr: " << r.err;
  }
}

TEST(ConsoleRun, HandlerArgumentsInRangeStillReachTheHandler) {
  // The counterpart of the refusals above: the same handler with a valid whole number, and a large
  // but allowed frame count, must run to a status of 0.
  auto r = runOvertake({"--headless"}, "wait 0.5\ncall MenuScript.SelectLevel(1)\nframes 10000\nquit\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST(ConsoleRun, ALogLineLongerThanFourKilobytesIsCut) {
  // The 20000 digits are far beyond the limit, so a log line that quotes the value has to be
  // shortened.
  auto r = runOvertake({"--headless"}, "pref set PlayDate string \"" + std::string(20000, '9') + "\"\nwait 1\nquit\n");
  EXPECT_EQ(r.status, 0) << r.err.substr(0, 500);
  size_t longest = 0;
  // Walks stderr line by line to find the longest. A last line without a newline ends at the end
  // of the text, and start then passes the size and stops the loop.
  for (size_t start = 0, end; start < r.err.size(); start = end + 1) {
    end = r.err.find('\n', start);
    if (end == std::string::npos) end = r.err.size();
    longest = std::max(longest, end - start);
  }
  // The slack of 16 allows a line of up to 4112 characters, a little over 4 KB. The marker check
  // below makes sure that a line really was cut, since short output alone would pass this one.
  EXPECT_LE(longest, 4096u + 16);
  EXPECT_NE(r.err.find("[line cut: "), std::string::npos) << r.err.substr(0, 500);
}

TEST(ConsoleErrors, ARunStopsAtTheFirstFailure) {
  // The first print gives "absent" because A was never set. The unknown command then ends the run,
  // so a second "absent" would mean that the script had gone on.
  auto r = runOvertake({"--headless"}, "print pref A\nbogus\nprint pref B\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "absent\n");
}

TEST(ConsoleErrors, BadArgumentsAndUnreadableScriptsExitWithTwo) {
  // These runs get no script text, so the status of 2 comes from the options alone.
  EXPECT_EQ(runOvertake({"--headless", "--seed", "x"}).status, 2);
  EXPECT_EQ(runOvertake({"--headless", "--culture", "fr-FR"}).status, 2);
  EXPECT_EQ(runOvertake({"--headless", "--clock", "yesterday"}).status, 2);
  EXPECT_EQ(runOvertake({"--headless", "--bogus"}).status, 2);
  EXPECT_EQ(runOvertake({"--headless", "--script", "/nonexistent/script.txt"}).status, 2);
}

TEST(ConsoleRun, PrefsRoundTripAndPrintOneLinePerValue) {
  // The deleted key is checked with expect, which prints nothing, so stdout holds just the three
  // printed values. The print after quit must not run, or 0.25 would appear a second time.
  auto r = runOvertake(
      {"--headless"},
      "pref set Currency int 1500\npref set SOUND float 0.25\npref set PlayDate string \"1/2/2026 3:04:05 AM\"\n"
      "print pref Currency\nprint pref SOUND\nprint pref PlayDate\npref delete Currency\n"
      "expect pref Currency absent\nexpect pref SOUND ~= 0.25\nquit\nprint pref SOUND\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1500\n0.25\n1/2/2026 3:04:05 AM\n");
}

TEST(ConsoleRun, SaveFileKeepsKeysAndASecondGameIsRefused) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  auto dir = std::filesystem::temp_directory_path() / ("overtake-console-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string save = (dir / "save.db").string();
  EXPECT_EQ(runOvertake({"--headless", "--save", save}, "pref set Currency int 42\nframes 1\n").status, 0);
  // A new process has to read 42 back from the file, which shows that the first one stored it
  // before exiting.
  auto again = runOvertake({"--headless", "--save", save}, "expect pref Currency == 42\n");
  EXPECT_EQ(again.status, 0) << again.err;
  // A first game waiting for its script holds the file while the second one starts.
  test::RunningGame first = test::startOvertake({"--headless", "--save", save});
  // The pipe stays open after this line, so the first game runs its frame and then waits for more
  // input with the save still locked.
  ssize_t w = write(first.stdinFd, "frames 1\n", 9);
  (void)w;
  // Gives the first game 0.3 seconds to start and take the lock; without the pause the second
  // could get there first.
  usleep(300000);
  auto second = runOvertake({"--headless", "--save", save}, "pref set Currency int 7\n");
  // Status 2 means that the game was refused at startup, before its script could set Currency to
  // 7. The last run relies on this when it still finds 42.
  EXPECT_EQ(second.status, 2);
  EXPECT_NE(second.err.find("in use"), std::string::npos) << second.err;
  // Any other path to the same file meets the same lock.
  std::filesystem::create_symlink(save, dir / "symlink.db");
  std::filesystem::create_hard_link(save, dir / "hardlink.db");
  for (const char* other : {"symlink.db", "hardlink.db"}) {
    const std::string path = (dir / other).string();
    auto refused = runOvertake({"--headless", "--save", path}, "pref set Currency int 7\n");
    EXPECT_EQ(refused.status, 2) << other;
    // The message must name the path as the player gave it, not the file that the link leads to.
    EXPECT_NE(refused.err.find("save file " + path + " is in use by another running game"), std::string::npos)
        << refused.err;
  }
  // The first game has to end before the next run, which opens the same save and would otherwise
  // be refused too.
  EXPECT_EQ(first.finish(), 0);
  EXPECT_EQ(runOvertake({"--headless", "--save", save}, "expect pref Currency == 42\n").status, 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ot
