/*
 * Runs the help command in a headless game and holds its output against two references: the block
 * in docs/console.md, which must match line for line, and a fixed list of command names. The first
 * comparison catches stale docs, while the second catches a command that vanished from both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_overtake.h"

namespace ot {
namespace {

// getline drops the newline, and a final newline adds no empty line, so output and docs compare
// equal however their last line ends.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of the fenced block between the help markers of docs/console.md.
std::vector<std::string> documentedHelp() {
  // OT_SOURCE_DIR must be a string literal set by the build. If the file cannot be opened the list
  // stays empty and the comparison with the printed help fails.
  std::ifstream doc(std::string(OT_SOURCE_DIR) + "/docs/console.md");
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(doc, line);) {
    // rfind with position 0 tests for a prefix. The marker lines and the code fences are left out,
    // so only the help text between them is collected.
    if (line.rfind("<!-- help begin", 0) == 0)
      inside = true;
    else if (line.rfind("<!-- help end", 0) == 0)
      inside = false;
    else if (inside && line.rfind("```", 0) != 0)
      lines.push_back(line);
  }
  return lines;
}

TEST(ConsoleHelp, DocsListExactlyWhatHelpPrints) {
  test::RunResult r = test::runOvertake({"--headless"}, "help\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // Compares whole vectors, so a changed order fails just like a missing or altered line.
  EXPECT_EQ(linesOf(r.out), documentedHelp()) << "docs/console.md is out of date: run tools/console_doc";
}

// Scripts outside the project use these names; a command dropped from the table would
// break them.
TEST(ConsoleHelp, EveryScriptedCommandIsListed) {
  test::RunResult r = test::runOvertake({"--headless"}, "help\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> names;
  // The command name is the text up to the first space. For a line without one, find gives npos
  // and substr keeps the whole line.
  for (const std::string& line : linesOf(r.out)) names.push_back(line.substr(0, line.find(' ')));
  // Checked in one direction only: new commands may be added without touching this list.
  for (const char* name :
       {"frames", "wait",    "until", "tap",       "call",    "press", "release",    "slide",      "swipe",
        "pinch",  "tilt",    "key",   "autopilot", "tracker", "crash", "background", "foreground", "clock",
        "ads",    "consent", "pref",  "expect",    "print",   "log",   "screenshot", "quit",       "help"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST(ConsoleHelp, TakesNoArguments) {
  test::RunResult r = test::runOvertake({"--headless"}, "help tap\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 1: help: too many arguments (takes none)"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace ot
