#pragma once
#include <string>

namespace ot::server {

// A run as a player sends it, before anything in it is believed.
struct Submission {
  int day = 0;         // the board it is sent to
  std::string player;  // anonymous id the game made up
  std::string name;
  double claimedScore = 0;
  std::string recording;  // the recording's text
};

struct Verdict {
  bool accepted = false;
  std::string error;  // for the player: why the run was refused
  double score = 0;   // the replayed score
};

// The boards open to runs now: today somewhere on Earth, or the day before it.
struct DayWindow {
  int first = 0, last = 0;  // yyyymmdd, inclusive
  static DayWindow at(long long unixSeconds);
  bool holds(int day) const { return day >= first && day <= last; }
};

// Decodes the recording strictly, checks it is a daily run of the board's day within the
// window, replays it and compares the score it really made with the one claimed.
Verdict verifyRun(const Submission& run, const DayWindow& open);

}  // namespace ot::server
