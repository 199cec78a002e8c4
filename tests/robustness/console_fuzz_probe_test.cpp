#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <random>
#include <sstream>

#include "app/console/console.h"
#include "app/console_extensions.h"
#include "app/game_session.h"
#include "robustness/robustness_scale.h"
#include "save/cross_scene_state.h"

namespace ot {
namespace {

constexpr int kLinesPerScript = 12;

// Words a hostile script is made of: real commands and addresses, and the arguments that
// used to slip past the checks.
// clang-format off
constexpr std::array kCommands{"frames", "wait", "until", "tap", "call", "press", "release", "slide", "swipe",
                               "pinch", "tilt", "key", "background", "foreground", "clock", "pref", "expect",
                               "print", "log", "autopilot", "tracker", "crash", "ads", "consent", "\"\"", "#", "bogus"};
constexpr std::array kWords{"1", "0", "-1", "3", "0.5", "1e300", "-1e300", "nan", "inf", "4294967297",
                            "99999999999999999999", "\"\"", "\"x\"", "x", "set", "int", "float", "string",
                            "Currency", "MenuScript.NextCarButton", "MenuScript.SelectLevel(\"x\")",
                            "MenuScript.SelectLevel(3)", "MenuScript.SelectLevel(99999999999999999999)",
                            "MenuScript.currencyLabel.text", "MenuScript[9].x", "/MenuCanvas", "==", "<", "within",
                            "+1e300h", "+2d", "on", "off", "clear", "pref", "scene", "not", "()", "(", ".",
                            "latency", "fill", "close", "native-fail", "rewarded", "required", "dismiss"};
// clang-format on

std::string randomLine(std::mt19937& random) {
  std::string line = kCommands[random() % kCommands.size()];
  for (int words = static_cast<int>(random() % 5); words > 0; --words)
    line += std::string(" ") + kWords[random() % kWords.size()];
  return line + "\n";
}

// Every script ends with a clean status (0 or 1 with a reason), never a crash; the sanitizer
// builds turn any undefined behaviour on the way into a failure.
TEST(Robustness, FuzzedConsoleScriptsEndWithAStatusNeverACrash) {
  const int cases = test::robustnessCases(300);
  std::mt19937 random(2600);
  int succeeded = 0, refused = 0;
  for (int i = 0; i < cases; ++i) {
    crossScene().reset();
    Options options;
    options.headless = true;
    GameSession::Result created = GameSession::create(options);
    ASSERT_TRUE(created.session) << created.error;
    std::ostringstream out, err;
    Console console(*created.session, out, err);
    addConsoleExtensions(console);
    // Line by line, so a refused line does not end the script.
    for (int line = 0; line < kLinesPerScript; ++line) {
      std::istringstream script(randomLine(random));
      const int status = console.run(script);
      ASSERT_TRUE(status == 0 || status == 1) << script.str();
      status == 0 ? ++succeeded : ++refused;
    }
  }
  std::cout << "fuzzed console scripts: " << cases << " of " << kLinesPerScript << " lines, lines run: " << succeeded
            << ", lines refused with a reason: " << refused << ", crashes: 0\n";
}

}  // namespace
}  // namespace ot
