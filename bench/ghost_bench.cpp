#include <benchmark/benchmark.h>

#include <vector>

#include "daily/run_recording.h"
#include "daily/run_track.h"
#include "daily_race_start.h"
#include "platform/engine/engine.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_bot.h"
#include "platform/racing/race_director.h"
#include "platform/racing/vehicle_controller.h"
#include "platform/store/save_store.h"

namespace ot {
namespace {

constexpr int kFiveMinutesOfSteps = 5 * 60 * 50;

struct Pose {
  Vec3 position;
  float heading;
};

// Five minutes of the player's car on autopilot in the daily run of 25 December 2026 (one-way
// traffic on the highway), one pose per physics step, as the ghost records them.
struct DrivenPoses {
  std::vector<Pose> poses;
  int stepsRaced = 0;  // before the race ended, if it did
  float km = 0;
};

const DrivenPoses& fiveMinuteDrive() {
  static const DrivenPoses drive = [] {
    DrivenPoses d;
    auto store = SaveStore::openInMemory();
    EngineConfig config;
    config.store = store.get();
    config.clockStart = {2026, 12, 25, 10, 0, 0};
    Engine engine(config);
    RaceDirector* director = bench::startDailyRace(engine);
    if (!director) return d;
    GameObject* car = director->playerCar();
    car->getComponent<VehicleController>()->externalInput = true;
    car->addComponent<RaceBot>();
    for (int step = 0; step < kFiveMinutesOfSteps; ++step) {
      engine.frame(Time::kFixedDeltaTime);
      d.poses.push_back({car->transform().position(), car->transform().localEulerAngles().y});
      if (!director->raceEnded) d.stepsRaced = step + 1;
    }
    d.km = car->getComponent<PlayerTracker>()->distance;
    return d;
  }();
  return drive;
}

// What the ghost does for the player's car at every physics step: quantise its pose and
// keep it.
void BM_GhostRecordStep(benchmark::State& state) {
  const std::vector<Pose>& poses = fiveMinuteDrive().poses;
  if (poses.empty()) return state.SkipWithError("no daily race");
  std::vector<daily::TrackSample> samples;
  samples.reserve(poses.size());
  size_t at = 0;
  for (auto _ : state) {
    const Pose& pose = poses[at];
    samples.push_back(daily::quantise(pose.position, pose.heading));
    if (++at == poses.size()) {
      at = 0;
      samples.clear();
    }
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_GhostRecordStep);

// Packing a finished five-minute run for the save store; the counters give its size.
void BM_GhostPackFiveMinutes(benchmark::State& state) {
  const DrivenPoses& drive = fiveMinuteDrive();
  if (drive.poses.empty()) return state.SkipWithError("no daily race");
  daily::RunRecording run;
  for (const Pose& pose : drive.poses) run.samples.push_back(daily::quantise(pose.position, pose.heading));
  daily::TrackEncoder track;
  for (const daily::TrackSample& sample : run.samples) track.add(sample);
  size_t text = 0;
  for (auto _ : state) {
    std::string packed = daily::encodeRecording(run);
    text = packed.size();
    benchmark::DoNotOptimize(packed.data());
  }
  state.counters["steps"] = static_cast<double>(run.samples.size());
  state.counters["stepsRaced"] = drive.stepsRaced;
  state.counters["km"] = drive.km;
  state.counters["trackBytes"] = static_cast<double>(track.bytes().size());
  state.counters["savedBytes"] = static_cast<double>(text);
  state.counters["savedKBPerMinute"] = static_cast<double>(text) / 1024.0 / 5.0;
}
BENCHMARK(BM_GhostPackFiveMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ot
