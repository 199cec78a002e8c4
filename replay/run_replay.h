#pragma once
#include <cstdint>
#include <string>

#include "daily/run_recording.h"

namespace ot::replay {

// What a recorded daily run scores when the game drives it again.
struct ReplayOutcome {
  bool ok = false;
  std::string error;  // why the run could not be replayed, when not ok
  float score = 0;
  float distance = 0;      // km
  size_t steps = 0;        // physics steps driven
  uint64_t stateHash = 0;  // the final state of the player's car and the traffic, bit for bit
};

// Drives `run` again from its inputs in a game of its own (an in-memory save, the run's day
// on the clock, its car and upgrades), headless, and reports the race as it played out.
// The run must be a daily run on its day's road, and the race must end exactly where its
// inputs do. Safe to call from several threads at once: each call has its own game.
ReplayOutcome replayRun(const daily::RunRecording& run);

// The final-state hash as the console prints it: sixteen hex digits.
std::string hashText(uint64_t hash);

}  // namespace ot::replay
