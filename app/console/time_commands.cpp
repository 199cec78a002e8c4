/*
 * Registers the commands that run frames, move the local clock, switch the application between
 * background and foreground, and end the run. `frames`, `wait` and `until` drive the game from
 * inside the command, so they return only when their frames are done. Waiting times are turned
 * into a frame count by framesFor first, so the limit of `until` is counted in frames, not in real
 * time.
 */
#include <cmath>

#include "app/console/console.h"
#include "app/console/number_args.h"
#include "app/console/value_text.h"
#include "app/game_session.h"

namespace ot {

namespace {

constexpr double kMaxClockShift = 1e9;  // seconds, about 31 years

// "+30h", "-1h", "+90m", "+20s", "+2d" in seconds.
bool parseDuration(const std::string& text, double& seconds) {
  // The shortest form is a sign, one digit and a unit, as in "+2d". The sign is required.
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return false;
  double amount = 0;
  // Drops the sign and the unit letter, so "+30h" leaves "30" to parse.
  if (!NumberArgs::parseDouble(text.substr(1, text.size() - 2), amount)) return false;
  double unit = 0;
  switch (text.back()) {
    case 'd': unit = 86400; break;
    case 'h': unit = 3600; break;
    case 'm': unit = 60; break;
    case 's': unit = 1; break;
    default: return false;
  }
  // "-1h" becomes -1 * 3600 = -3600 seconds.
  seconds = (text[0] == '-' ? -amount : amount) * unit;
  // The limit holds in both directions: 11574 days are 999993600 seconds and pass, 11575 days are
  // 1000080000 and fail. `seconds` is already written by then, so callers must look at the result
  // first.
  return std::fabs(seconds) <= kMaxClockShift;
}

}  // namespace

// Frames, the clocks and the application's life.
void Console::addTimeCommands() {
  Engine& engine = session_.engine();
  auto frames = [this](const std::vector<Token>& a) -> std::string {
    long long n = 0;
    if (std::string why = NumberArgs::frameCount(a[0].text, n); !why.empty()) return why;
    stepFrames(static_cast<int>(n));
    return "";
  };
  auto wait = [this](const std::vector<Token>& a) -> std::string {
    double s = 0;
    if (std::string why = NumberArgs::seconds(a[0].text, s); !why.empty()) return why;
    stepFrames(framesFor(s));
    return "";
  };
  auto until = [this](const std::vector<Token>& a) -> std::string {
    std::vector<Token> expression = a;
    double limit = 60;
    // Only a `within` in the last place but one is taken as the limit. Both tokens are then cut
    // off, so that evaluate sees the bare expression.
    if (a.size() >= 2 && a[a.size() - 2].text == "within") {
      if (std::string why = NumberArgs::seconds(a.back().text, limit); !why.empty()) return why;
      expression.resize(a.size() - 2);
    }
    int count = framesFor(limit);
    std::string lastUnresolved;
    // The expression is tested before each step, so one that already holds runs no frame. With
    // count 3 there are at most three steps and four tests, the last one after the final frame.
    for (int i = 0;; ++i) {
      bool holds = false;
      bool unresolved = false;
      std::string error = evaluate(expression, holds, unresolved);
      // An unresolved address may appear in a later frame, so it only delays the answer. Other
      // errors end the wait at once.
      if (!error.empty() && !unresolved) return error;
      // Overwritten on every pass, so the timeout message names a resolution error only if the
      // last test had one.
      lastUnresolved = error;
      if (holds) return "";
      if (i >= count) {
        std::string timedOut = "not true within " + formatNumber(limit) + " s";
        if (!lastUnresolved.empty()) timedOut.append(" (").append(lastUnresolved).append(")");
        return timedOut;
      }
      if (!step()) return "";
    }
  };
  // Builds the handler for both directions. `on` is captured by value because the parameter is
  // gone by the time the command runs.
  auto paused = [&engine](bool on) {
    return [&engine, on](const std::vector<Token>&) -> std::string {
      engine.setApplicationPaused(on);
      return "";
    };
  };
  auto clock = [&engine](const std::vector<Token>& a) -> std::string {
    double seconds = 0;
    if (!parseDuration(a[0].text, seconds)) return "bad duration (like +30h, -1h, +90m)";
    engine.clock().moveBy(seconds);
    return "";
  };
  auto quit = [this](const std::vector<Token>&) -> std::string {
    quit_ = true;
    return "";
  };

  const Arity one{1, 1};
  const Arity none{0, 0};
  // clang-format off
  addCommand({"frames", {{"N", "run N frames"}}, one, frames});
  addCommand({"wait", {{"SECONDS", "run frames until SECONDS of unscaled time have passed"}}, one, wait});
  addCommand({"until", {{"EXPR [within SECONDS]",
                         "run frames until the expect expression EXPR holds (an address that does not resolve yet does not hold yet); fails after SECONDS (default 60), with the last resolution error if there was one"}},
              {1, Arity::kAny}, until});
  addCommand({"background", {{"", "the application goes to the background"}}, none, paused(true)});
  addCommand({"foreground", {{"", "the application returns from the background"}}, none, paused(false)});
  addCommand({"clock", {{"+DURATION", "move the local clock on, e.g. +30h, +90m, +20s, +2d; clock -1h moves it back"}},
              one, clock});
  addCommand({"quit", {{"", "end the run (status 0)"}}, none, quit});
  // clang-format on
}

}  // namespace ot
