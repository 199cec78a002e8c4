/*
 * Replays a recorded run from a file and prints what it came to. The path goes through three
 * stages, reading, decoding and simulating, and the first that fails ends the command with its
 * reason. The result line is printed only when all three succeed.
 */
#include "app/replay_commands.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/console/console.h"
#include "daily/run_recording.h"
#include "replay/run_replay.h"

namespace ot {

namespace {

// A recording file holds the recording's text, as the save keeps it; surrounding white
// space is allowed.
constexpr std::streamsize kMostFileBytes = 4 << 20;

// Returns the reason for a failure, or an empty string with the recording left in text.
std::string readRecording(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "cannot read " + path;
  std::string bytes(static_cast<size_t>(kMostFileBytes) + 1, '\0');
  // Asking for one byte over the limit tells a file of exactly 4 MiB, which is accepted, from a
  // longer one, without reading the rest of it.
  file.read(bytes.data(), kMostFileBytes + 1);
  if (file.gcount() > kMostFileBytes) return path + " is too large for a recording";
  bytes.resize(static_cast<size_t>(file.gcount()));
  std::istringstream words(bytes);
  // Extraction skips leading white space and stops at the next, which drops a final line break. A
  // blank file leaves the text empty and still counts as read, so judging it falls to the decoder.
  words >> text;
  return "";
}

std::string replayFile(Console& console, const std::string& path) {
  std::string text;
  if (std::string why = readRecording(path, text); !why.empty()) return why;
  std::string why;
  std::optional<daily::RunRecording> run = daily::decodeRecording(text, why);
  if (!run) return path + ": " + why;
  replay::ReplayOutcome outcome = replay::replayRun(*run);
  if (!outcome.ok) return path + ": " + outcome.error;
  char line[160];
  // The casts only widen for printf. Fixed decimals round the score and distance, so two runs that
  // print the same numbers can still differ in hash.
  std::snprintf(line, sizeof line, "score %.2f distance %.4f steps %zu hash %s", static_cast<double>(outcome.score),
                static_cast<double>(outcome.distance), outcome.steps, replay::hashText(outcome.stateHash).c_str());
  console.print(line);
  return "";
}

}  // namespace

void addReplayCommands(Console& console) {
  console.addCommand({"replay",
                      {{"FILE", "replay a recorded run headless; prints its score, distance and final-state hash"}},
                      {1, 1},
                      [&console](const std::vector<Token>& a) -> std::string {
                        if (a.size() != 1) return "replay needs a file";
                        return replayFile(console, a[0].text);
                      }});
}

}  // namespace ot
