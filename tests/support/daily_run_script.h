#pragma once

namespace ot::test {

// From the menu's first frame: today's daily run on the autopilot, ending in a real crash,
// with the results shown.
inline constexpr const char* kDailyRun =
    "wait 0.3\n"
    "tap MenuScript.ClaimCashButton\n"
    "tap MenuScript.SelectCarButton\n"
    "frames 1\n"
    "tap MenuScript.DailyRunButton\n"
    "until scene LoadScreen within 2\n"
    "wait 12\n"
    "until Ghost.day > 0 within 5\n"
    "autopilot on\n"
    "wait 10\n"
    "autopilot off\n"
    "press /RaceHud/Gas\n"
    "until RaceDirector.raceEnded within 300\n"
    "wait 1.5\n";

}  // namespace ot::test
