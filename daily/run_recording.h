#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "daily/input_track.h"
#include "daily/run_track.h"

namespace ot::daily {

// Which race a recording belongs to: a ghost only drives along on the same road, in the
// same mode and among the same traffic.
struct RaceKey {
  int scene = 0;  // the race scene's build index
  int mode = 0;
  uint64_t seed = 0;  // the traffic seed, or the fingerprint of the generator it drew from
  friend bool operator==(const RaceKey&, const RaceKey&) = default;
};

// One recorded run: the car as it drove at every physics step, the inputs it drove with
// (a daily run's: the leaderboard replays them), and what it drove.
struct RunRecording {
  static constexpr int kVersion = 2;
  static constexpr int kOldestReadVersion = 1;  // ghosts kept before inputs were recorded
  // An hour of physics steps: a recording says how many steps it holds, and a longer claim
  // is not believed.
  static constexpr size_t kMostSteps = 50 * 60 * 60;

  RaceKey race;
  int car = 0;
  std::array<int, 3> upgradeLevels{};  // engine, suspension, brakes
  int day = 0;                         // yyyymmdd of a daily run, 0 for a free ride
  float score = 0;
  std::vector<TrackSample> samples;
  std::vector<StepInput> inputs;
  // Where the race scene came in: scaled time, the time not yet stepped by physics, and the
  // scaled frame times of the first seconds, when the car is dressed after a delay. A replay
  // plays these frames first, so what depends on frames falls where it fell.
  double openingTime = 0;
  double openingBacklog = 0;
  std::vector<double> openingFrames;
  static constexpr double kOpeningSeconds = 2;
  // The race may open paused under the loading screen's ad, whose frames count too: five
  // minutes of them at 60 Hz.
  static constexpr size_t kMostOpeningFrames = 5 * 60 * 60;
};

// Base64 text of the packed recording: a magic word, the version, the run's facts, the
// packed track, the packed inputs and a CRC-32 of all before it.
std::string encodeRecording(const RunRecording& recording);

// The recording, or nullopt with the reason in `why` (another version, a failed checksum,
// values out of range): outside input, checked before anything is believed.
std::optional<RunRecording> decodeRecording(const std::string& text, std::string& why);

}  // namespace ot::daily
