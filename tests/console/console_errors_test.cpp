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
           Case{"pref set K int 3000000000\n", "line 1: pref: bad number"},
           Case{"autopilot on\n", "line 1: autopilot: no player car"},
           Case{"ads close\n", "line 1: ads: no ad is on screen"},
           Case{"ads fill on billboard\n", "line 1: ads: unknown ad format billboard"},
           Case{"ads latency -1\n", "line 1: ads: bad number"},
           Case{"ads native-fail on logo\n", "line 1: ads: unknown native ad part logo"},
           Case{"consent dismiss\n", "line 1: consent: no consent form is on screen"},
           Case{"consent maybe\n", "line 1: consent: unknown consent status maybe"},
       }) {
    auto r = runOvertake({"--headless"}, c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\nstderr: " << r.err;
  }
}

TEST(ConsoleErrors, ARunStopsAtTheFirstFailure) {
  auto r = runOvertake({"--headless"}, "print pref A\nbogus\nprint pref B\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "absent\n");
}

TEST(ConsoleErrors, BadArgumentsAndUnreadableScriptsExitWithTwo) {
  EXPECT_EQ(runOvertake({"--headless", "--seed", "x"}).status, 2);
  EXPECT_EQ(runOvertake({"--headless", "--culture", "fr-FR"}).status, 2);
  EXPECT_EQ(runOvertake({"--headless", "--clock", "yesterday"}).status, 2);
  EXPECT_EQ(runOvertake({"--headless", "--bogus"}).status, 2);
  EXPECT_EQ(runOvertake({"--headless", "--script", "/nonexistent/script.txt"}).status, 2);
}

TEST(ConsoleRun, PrefsRoundTripAndPrintOneLinePerValue) {
  auto r = runOvertake({"--headless"},
                       "pref set Currency int 1500\npref set SOUND float 0.25\npref set PlayDate string \"1/2/2026 3:04:05 AM\"\n"
                       "print pref Currency\nprint pref SOUND\nprint pref PlayDate\npref delete Currency\n"
                       "expect pref Currency absent\nexpect pref SOUND ~= 0.25\nquit\nprint pref SOUND\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1500\n0.25\n1/2/2026 3:04:05 AM\n");
}

TEST(ConsoleRun, SaveFileKeepsKeysAndASecondGameIsRefused) {
  auto dir = std::filesystem::temp_directory_path() / ("overtake-console-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string save = (dir / "save.db").string();
  EXPECT_EQ(runOvertake({"--headless", "--save", save}, "pref set Currency int 42\nframes 1\n").status, 0);
  auto again = runOvertake({"--headless", "--save", save}, "expect pref Currency == 42\n");
  EXPECT_EQ(again.status, 0) << again.err;
  // A first game waiting for its script holds the file while the second one starts.
  test::RunningGame first = test::startOvertake({"--headless", "--save", save});
  ssize_t w = write(first.stdinFd, "frames 1\n", 9);
  (void)w;
  usleep(300000);
  auto second = runOvertake({"--headless", "--save", save}, "pref set Currency int 7\n");
  EXPECT_EQ(second.status, 2);
  EXPECT_NE(second.err.find("in use"), std::string::npos) << second.err;
  EXPECT_EQ(first.finish(), 0);
  EXPECT_EQ(runOvertake({"--headless", "--save", save}, "expect pref Currency == 42\n").status, 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ot
